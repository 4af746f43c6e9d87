// The help picture's content and where each line goes in it. Portable; the
// help window draws it with the toolkit's canvas.
#pragma once

#include <string>
#include <vector>

constexpr int HelpPictureWidth = 296;
constexpr int HelpPictureHeight = 305;

struct THelpLine {
  bool Heading;  // a heading, or a line led by a bullet
  std::string Text;
  int Top;  // of the line's text cell, in picture pixels
};

// Three headings, each followed by its lines, top to bottom.
const std::vector<THelpLine> &HelpLines();

// Horizontal places and sizes, in picture pixels.
constexpr int HelpMargin = 6;
constexpr int HelpBulletLeft = 12;
constexpr int HelpBulletSize = 5;
constexpr int HelpItemLeft = 24;
constexpr int HelpHeadingHeight = 17;
constexpr int HelpItemHeight = 14;
// Font cell heights that fit those line heights.
constexpr int HelpHeadingFontHeight = 14;
constexpr int HelpItemFontHeight = 12;
