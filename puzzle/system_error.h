// What the system said of a failed file call, read from portable code.
#pragma once

#include <system_error>

// Forgets the last failure, so that what is read next is the next call's own.
void ClearSystemError();

// The last failed file call's error. On Windows it is the system's own code,
// which the C run time keeps beside errno (errno folds several codes into
// one: a file another program holds open is "permission denied" to it), and
// its message is the system's description; elsewhere it is errno.
std::error_code LastSystemError();
