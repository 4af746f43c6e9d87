// The Windows icon file format, written from our own pixels.
#pragma once

#include <string>
#include <vector>

#include "resources/pictures.h"

struct TIconImage {
  int Size;  // width and height in pixels, 1..256
  TPixels Pixels;
};

// An .ico file: 32-bit images with their AND masks, in the given order.
std::string IconFile(const std::vector<TIconImage> &images);

// The program icon in every size it carries.
std::vector<TIconImage> ProgramIconImages();
