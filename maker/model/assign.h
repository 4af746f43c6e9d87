// Which diagram square holds each letter of each answer.
#pragma once

#include <vector>

#include "maker/model/diagram.h"
#include "maker/model/text_parser.h"

namespace maker {

// Per word, the squares of its letters in letter order.
using Assignment = std::vector<std::vector<Square>>;

// Written squares are kept. Every other letter takes a free square of the same
// letter, drawn in an order shuffled from a seed made of the diagram and the
// answers: a word's letters spread over the quotation, and the same puzzle
// always gets the same squares, whatever its comments and clues say.
// The text must have passed the checks: the letters balance.
Assignment AssignLetters(const Diagram &diagram, const std::vector<SourceWord> &words);

}  // namespace maker
