// The application title and the window caption, from the program's name and
// the puzzle's author-title text.
#pragma once

#include <string>

// File name after the last separator, its last four characters dropped,
// a to z upper-cased: C:\Games\Puzzle.exe gives PUZZLE.
std::string ApplicationTitleFor(const std::string &programPath);
// Title, two spaces, "by", a space, the author-title text without the
// blanks and control characters around it.
std::string CaptionFor(const std::string &title, const std::string &authorTitle);
