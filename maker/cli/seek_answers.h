// The command line's side of a search for answers: its progress on a
// terminal, and Ctrl+C to stop it.
#pragma once

#include <string>

#include "maker/construct/construct.h"

// Runs the search; after half a second it shows how far it has come on
// standard error when that is a terminal, and Ctrl+C ends it with the result
// marked cancelled, for the caller to write nothing.
maker::ConstructResult SeekAnswers(const maker::WordList &list,
                                   const maker::ConstructRequest &request);

// Why no answers were found, with what to change named by the options.
std::string CommandLineRefusal(const maker::ConstructRefusal &refusal);
