#include "toolkit/letter_stamps.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/gdi_count.h"
#include "toolkit/gdi_font.h"
#include "toolkit/offscreen_image.h"

namespace {

// Pixels side by side in one row, from the top left of the character cell.
struct TSpan {
  int dy, dx, length;
};

struct TStamp {
  // Every pixel the letter changes, and what it becomes, row by row.
  std::vector<TSpan> changed;
  std::vector<std::uint32_t> pixels;
  // Those and their neighbours, which must all show the background: a pixel
  // the letter only just reaches may change on another background although
  // it did not on this one.
  std::vector<TSpan> reach;
  // The box around the reach.
  int left = 0, top = 0, right = 0, bottom = 0;
};

std::vector<TSpan> SpansOf(const std::vector<bool> &marked, int width, int height, int margin) {
  std::vector<TSpan> spans;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!marked[static_cast<size_t>(y * width + x)]) continue;
      int end = x;
      while (end < width && marked[static_cast<size_t>(y * width + end)]) ++end;
      spans.push_back({y - margin, x - margin, end - x});
      x = end;
    }
  return spans;
}

// Drawn by the system twice, on the background and on its opposite: a pixel
// the letter reaches changes on at least one of them.
TStamp Draw(const TFont &font, TColor colour, std::uint32_t background, unsigned char letter) {
  HDC dc = DcCreated(CreateCompatibleDC(nullptr));
  HFONT made = MakeFont(font);
  HGDIOBJ firstFont = SelectObject(dc, made);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  // Room on every side for whatever a letter puts outside its cell.
  const int margin = metrics.tmHeight;
  const int width = metrics.tmMaxCharWidth + 2 * margin, height = metrics.tmHeight + 2 * margin;
  std::uint32_t *pixels = nullptr;
  HBITMAP image = ImageBitmapCreated(width, height, &pixels);
  HGDIOBJ firstBitmap = SelectObject(dc, image);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<std::uint32_t> drawn;
  std::vector<bool> changed(count, false);
  for (const std::uint32_t ground : {background, background ^ 0x00FFFFFFu}) {
    if (!pixels) break;
    std::fill(pixels, pixels + count, ground);
    ExtTextOutA(dc, margin, margin, 0, nullptr, reinterpret_cast<const char *>(&letter), 1,
                nullptr);
    GdiFlush();
    for (size_t i = 0; i < count; ++i)
      if (pixels[i] != ground) changed[i] = true;
    if (ground == background) drawn.assign(pixels, pixels + count);
  }
  SelectObject(dc, firstBitmap);
  SelectObject(dc, firstFont);
  GdiDelete(image);
  GdiDelete(made);
  DcDelete(dc);

  TStamp stamp;
  if (drawn.empty()) return stamp;
  std::vector<bool> reached(count, false);
  stamp.left = stamp.top = margin;
  stamp.right = stamp.bottom = -margin;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!changed[static_cast<size_t>(y * width + x)]) continue;
      stamp.pixels.push_back(drawn[static_cast<size_t>(y * width + x)]);
      for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx)
          reached[static_cast<size_t>(ny * width + nx)] = true;
      stamp.left = std::min(stamp.left, x - 1 - margin);
      stamp.top = std::min(stamp.top, y - 1 - margin);
      stamp.right = std::max(stamp.right, x + 2 - margin);
      stamp.bottom = std::max(stamp.bottom, y + 2 - margin);
    }
  stamp.changed = SpansOf(changed, width, height, margin);
  stamp.reach = SpansOf(reached, width, height, margin);
  return stamp;
}

}  // namespace

class TLetterStamps {
 public:
  TLetterStamps(const TFont &font, TColor colour) : font_(font), colour_(colour) {}

  const TStamp &For(std::uint32_t background, unsigned char letter) {
    const std::uint64_t key = (std::uint64_t{background} << 8) | letter;
    auto found = stamps_.find(key);
    if (found != stamps_.end()) return found->second;
    // Backgrounds are few in any one program; this only bounds a strange one.
    if (stamps_.size() >= MaxKept) stamps_.clear();
    return stamps_.emplace(key, Draw(font_, colour_, background, letter)).first->second;
  }

 private:
  static constexpr size_t MaxKept = 256;
  TFont font_;
  TColor colour_;
  std::unordered_map<std::uint64_t, TStamp> stamps_;
};

namespace {

using TFontKey = std::tuple<std::string, int, bool, int, TColor>;

std::map<TFontKey, std::unique_ptr<TLetterStamps>> &KeptStamps() {
  static std::map<TFontKey, std::unique_ptr<TLetterStamps>> kept;
  return kept;
}

}  // namespace

void ForgetLetterStamps() { KeptStamps().clear(); }

TLetterStamps &LetterStampsFor(const TFont &font, TColor colour) {
  auto &kept = KeptStamps();
  // Each size the window is given makes fonts of its own; this bounds the
  // fonts kept over a long game of resizing.
  constexpr size_t MaxFonts = 32;
  const TFontKey key{font.Name, font.Height, font.Bold, font.CharSet, colour};
  if (kept.size() >= MaxFonts && kept.count(key) == 0) kept.clear();
  std::unique_ptr<TLetterStamps> &stamps = kept[key];
  if (!stamps) stamps = std::make_unique<TLetterStamps>(font, colour);
  return *stamps;
}

bool PixelTargetOf(HDC dc, TPixelTarget &target) {
  TImagePixels image;
  if (!OffscreenPixelsOf(dc, image)) return false;
  if (GetMapMode(dc) != MM_TEXT || GetGraphicsMode(dc) != GM_COMPATIBLE) return false;
  RECT clip{};
  if (GetClipBox(dc, &clip) != SIMPLEREGION) return false;
  POINT origin{0, 0};
  if (!LPtoDP(dc, &origin, 1)) return false;
  OffsetRect(&clip, origin.x, origin.y);
  const RECT whole{0, 0, image.width, image.height};
  RECT drawable{};
  if (!IntersectRect(&drawable, &clip, &whole)) return false;
  target.firstRow = image.pixels;
  target.rowStep = image.width;
  target.originX = origin.x;
  target.originY = origin.y;
  target.clipLeft = drawable.left;
  target.clipTop = drawable.top;
  target.clipRight = drawable.right;
  target.clipBottom = drawable.bottom;
  return true;
}

bool StampLetter(TLetterStamps &stamps, const TPixelTarget &target, int x, int y,
                 unsigned char letter) {
  const int left = target.originX + x, top = target.originY + y;
  if (!target.Contains(left, top)) return false;
  const std::uint32_t background = target.At(left, top);
  const TStamp &stamp = stamps.For(background, letter);
  if (stamp.changed.empty()) return true;
  if (!target.Contains(left + stamp.left, top + stamp.top) ||
      !target.Contains(left + stamp.right - 1, top + stamp.bottom - 1))
    return false;
  for (const TSpan &span : stamp.reach) {
    const std::uint32_t *row = &target.At(left + span.dx, top + span.dy);
    for (int i = 0; i < span.length; ++i)
      if (row[i] != background) return false;
  }
  const std::uint32_t *from = stamp.pixels.data();
  for (const TSpan &span : stamp.changed) {
    std::copy(from, from + span.length, &target.At(left + span.dx, top + span.dy));
    from += span.length;
  }
  return true;
}
