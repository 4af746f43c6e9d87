// Any bytes as a Apz acrostic; see import_fuzzer.h for what must hold.
#include "fuzz/import_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  import_fuzzer::Check(maker::ReadApz, data, size);
  return 0;
}
