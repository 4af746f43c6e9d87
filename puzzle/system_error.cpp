#include "puzzle/system_error.h"

#include <cerrno>
#include <cstdlib>

void ClearSystemError() {
  errno = 0;
#ifdef _WIN32
  _doserrno = 0;
#endif
}

std::error_code LastSystemError() {
#ifdef _WIN32
  // A call the run time refused before asking the system has errno alone.
  if (_doserrno == 0) return {errno, std::generic_category()};
  return {static_cast<int>(_doserrno), std::system_category()};
#else
  return {errno, std::system_category()};
#endif
}
