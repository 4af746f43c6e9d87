// The tool button pictures and the program icon, drawn from simple geometry
// so that no binary picture lives in the repository. Portable: the icon is
// made by a host tool at build time from the same code.
#pragma once

#include <cstdint>
#include <vector>

// 0xAARRGGBB, row by row from the top; alpha is 0 (transparent) or 255.
using TPixels = std::vector<std::uint32_t>;

enum class TSymbol { Question, Check, LetterA, Quotes, Magnifier, Cross };

constexpr int ToolPictureSize = 24;

// A white symbol on a blue tile with a lighter sheen at its top left,
// `size` pixels square; the geometry scales with the size.
TPixels DrawTile(TSymbol symbol, int size);

// The seven tool bar pictures, index 0..6 as the buttons use them, drawn
// `size` pixels square.
std::vector<TPixels> ToolPictures(int size = ToolPictureSize);

// The program icon's symbol, in the sizes an icon file carries.
constexpr int IconSizes[] = {16, 32, 48};
constexpr TSymbol IconSymbol = TSymbol::LetterA;
