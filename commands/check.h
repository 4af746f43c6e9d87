// Checking the solution: the colours of the completion animation.
#pragma once

#include <array>

#include "toolkit/types.h"

// Maroon, purple, teal, red, lime, blue, fuchsia, aqua: drawn uniformly.
constexpr std::array<TColor, 8> CelebrationColors = {
    RGBColor(128, 0, 0), RGBColor(128, 0, 128), RGBColor(0, 128, 128), RGBColor(255, 0, 0),
    RGBColor(0, 255, 0), RGBColor(0, 0, 255),   RGBColor(255, 0, 255), RGBColor(0, 255, 255)};

// The diagram's font colour, kept while the animation draws in others.
extern TColor SavedFontColor;
