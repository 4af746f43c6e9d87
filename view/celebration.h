// The completion animation's drawing: letters of the solution flashed in
// random colours on random squares. Its timing is the front end's.
#pragma once

#include <array>
#include <random>

#include "puzzle/record.h"
#include "view/painter.h"

// Maroon, purple, teal, red, lime, blue, fuchsia, aqua: drawn uniformly.
constexpr std::array<TColor, 8> CelebrationColors = {
    RGBColor(128, 0, 0), RGBColor(128, 0, 128), RGBColor(0, 128, 128), RGBColor(255, 0, 0),
    RGBColor(0, 255, 0), RGBColor(0, 0, 255),   RGBColor(255, 0, 255), RGBColor(0, 255, 255)};

// One batch of the animation: random squares, each letter in a random colour,
// where and how the diagram draws it. A black square drawn counts all the same.
void FlashLetters(TPainter &painter, const TPuzzleRecord &record, std::mt19937 &random);
