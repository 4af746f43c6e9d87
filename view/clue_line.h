// The text of one clue list line: the clue, then the word's letters so far.
#pragma once

#include <string>

#include "puzzle/record.h"

std::string ClueLine(const TPuzzleRecord &record, int word);
