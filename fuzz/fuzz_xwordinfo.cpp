// Any bytes as a XWordInfo acrostic; see import_fuzzer.h for what must hold.
#include "fuzz/import_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  import_fuzzer::Check(maker::ReadXWordInfo, data, size);
  return 0;
}
