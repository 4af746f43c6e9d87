// A GDI font made from our font description.
#pragma once

#include <windows.h>

#include "toolkit/canvas.h"

HFONT MakeFont(const TFont &font);
