// Letters copied as pixels onto our own images. Under Wine each letter the
// system draws costs about a microsecond, and a diagram full of letters holds
// over six hundred. So a letter is drawn by the system once per font, colour
// and background, kept as the pixels it changed, and from then on copied.
// A copy is made only where every pixel the letter touches shows that same
// background, which makes it the very pixels the system would have drawn;
// anywhere else the caller draws the letter itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/types.h"

struct TFont;

// The pixels a device context draws on, when it draws on one of our
// off-screen images through no more than a moved origin and one clip
// rectangle.
struct TPixelTarget {
  std::uint32_t *firstRow = nullptr;
  // From one row to the next, in pixels.
  std::ptrdiff_t rowStep = 0;
  // The device position of the logical origin.
  int originX = 0, originY = 0;
  // The device pixels that may be drawn on, right and bottom excluded.
  int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;

  bool Contains(int x, int y) const {
    return x >= clipLeft && x < clipRight && y >= clipTop && y < clipBottom;
  }
  std::uint32_t &At(int x, int y) const { return firstRow[y * rowStep + x]; }
};

// False when the context draws anywhere else, or in another way.
bool PixelTargetOf(HDC dc, TPixelTarget &target);

// The letters of one font in one colour, kept for as long as the program
// runs.
class TLetterStamps;
TLetterStamps &LetterStampsFor(const TFont &font, TColor colour);

// After a change to how the system smooths letters, say, the letters kept
// are no longer what it draws.
void ForgetLetterStamps();

// Copies the letter with the top left of its character cell at logical
// (x, y), as ExtTextOut would draw it alone on a clear background. False,
// with nothing drawn, when it cannot be copied there. The system's drawing
// on the target must be flushed first.
bool StampLetter(TLetterStamps &stamps, const TPixelTarget &target, int x, int y,
                 unsigned char letter);
