#include "resources/pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// All geometry is in the units of a 24-pixel picture.
constexpr double Units = 24.0;
constexpr int Samples = 4;  // per pixel and axis, for smooth edges
constexpr double Pi = 3.14159265358979323846;

struct TPoint {
  double X, Y;
};

// A shape, and a box it lies inside: a point outside the box needs no
// sums, which is most points, and the pictures are drawn at start-up.
struct TShape {
  double Left, Top, Right, Bottom;
  std::function<bool(TPoint)> Contains;
  // How far a point lies outside the outline, negative inside; none for a
  // shape whose outline it cannot tell (an arc with ends).
  std::function<double(TPoint)> Excess;

  bool Has(TPoint p) const {
    return p.X >= Left && p.X <= Right && p.Y >= Top && p.Y <= Bottom && Contains(p);
  }
};

// Wide enough that rounding in the shape's own sums never puts one of its
// points outside.
constexpr double BoxMargin = 1e-6;

TShape Boxed(TPoint low, TPoint high, double reach, std::function<bool(TPoint)> contains,
             std::function<double(TPoint)> excess = nullptr) {
  return {std::min(low.X, high.X) - reach - BoxMargin,
          std::min(low.Y, high.Y) - reach - BoxMargin,
          std::max(low.X, high.X) + reach + BoxMargin,
          std::max(low.Y, high.Y) + reach + BoxMargin,
          std::move(contains),
          std::move(excess)};
}

double Distance(TPoint a, TPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

double SegmentDistance(TPoint p, TPoint a, TPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double along = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy);
  const double t = std::clamp(along, 0.0, 1.0);
  return Distance(p, {a.X + t * dx, a.Y + t * dy});
}

// A straight line with round ends.
TShape Stroke(TPoint a, TPoint b, double width) {
  return Boxed(
      a, b, width / 2, [=](TPoint p) { return SegmentDistance(p, a, b) <= width / 2; },
      [=](TPoint p) { return SegmentDistance(p, a, b) - width / 2; });
}

TShape Disc(TPoint centre, double radius) {
  return Boxed(
      centre, centre, radius, [=](TPoint p) { return Distance(p, centre) <= radius; },
      [=](TPoint p) { return Distance(p, centre) - radius; });
}

// Part of a ring, from angle `from` clockwise to `to`, in degrees, 0 at three
// o'clock (screen coordinates, y downwards).
TShape Arc(TPoint centre, double radius, double width, double from, double to) {
  const auto ringExcess = [=](TPoint p) {
    return std::abs(Distance(p, centre) - radius) - width / 2;
  };
  return Boxed(
      centre, centre, radius + width / 2,
      [=](TPoint p) {
        if (std::abs(Distance(p, centre) - radius) > width / 2) return false;
        double angle = std::atan2(p.Y - centre.Y, p.X - centre.X) * 180 / Pi;
        while (angle < from) angle += 360;
        return angle <= to;
      },
      to - from >= 360 ? std::function<double(TPoint)>(ringExcess) : nullptr);
}

std::vector<TShape> SymbolShapes(TSymbol symbol) {
  switch (symbol) {
    case TSymbol::Question:
      return {Arc({12, 9}, 4.2, 2.6, 180, 405), Stroke({15, 12}, {12, 14.2}, 2.6),
              Stroke({12, 14.2}, {12, 15.2}, 2.6), Disc({12, 18.6}, 1.7)};
    case TSymbol::Check:
      return {Stroke({6.5, 12.5}, {10, 16.5}, 3), Stroke({10, 16.5}, {17.5, 7}, 3)};
    case TSymbol::LetterA:
      return {Stroke({6.5, 18}, {12, 5.5}, 2.8), Stroke({12, 5.5}, {17.5, 18}, 2.8),
              Stroke({9.2, 13.5}, {14.8, 13.5}, 2.4)};
    case TSymbol::Quotes:
      return {Disc({8.5, 8.5}, 2.4), Stroke({10.3, 9}, {7.6, 14.5}, 2), Disc({15, 8.5}, 2.4),
              Stroke({16.8, 9}, {14.1, 14.5}, 2)};
    case TSymbol::Magnifier:
      return {Arc({10, 10}, 5, 2.4, 0, 360), Stroke({13.8, 13.8}, {18.5, 18.5}, 3.4)};
    case TSymbol::Cross:
      return {Stroke({7, 7}, {17, 17}, 3), Stroke({17, 7}, {7, 17}, 3)};
  }
  return {};
}

// The tile: a square with rounded corners, one unit inside the picture.
constexpr double TileLow = 1, TileHigh = 23, TileRadius = 4;

// Whether a box lies wholly in the tile away from its corners, where every
// point is the tile's.
bool InTileCore(TPoint low, TPoint high) {
  const auto within = [](double from, double to, double min, double max) {
    return from >= min && to <= max;
  };
  return (within(low.X, high.X, TileLow + TileRadius, TileHigh - TileRadius) &&
          within(low.Y, high.Y, TileLow, TileHigh)) ||
         (within(low.Y, high.Y, TileLow + TileRadius, TileHigh - TileRadius) &&
          within(low.X, high.X, TileLow, TileHigh));
}

bool InTile(TPoint p) {
  // Away from the corners the point is its own nearest: distance 0.
  if (InTileCore(p, p)) return true;
  const double cx = std::clamp(p.X, TileLow + TileRadius, TileHigh - TileRadius);
  const double cy = std::clamp(p.Y, TileLow + TileRadius, TileHigh - TileRadius);
  return p.X >= TileLow && p.X <= TileHigh && p.Y >= TileLow && p.Y <= TileHigh &&
         Distance(p, {cx, cy}) <= TileRadius;
}

struct TRgb {
  double R, G, B;
};

TRgb Mix(TRgb from, TRgb to, double amount) {
  return {from.R + (to.R - from.R) * amount, from.G + (to.G - from.G) * amount,
          from.B + (to.B - from.B) * amount};
}

constexpr TRgb White{255, 255, 255};

// Darker towards the bottom; the sheen fades out from the top left.
TRgb TileColour(TPoint p) {
  const TRgb base = Mix({52, 120, 220}, {14, 56, 160}, p.Y / Units);
  const double dx = (p.X - 7) / 10, dy = (p.Y - 6) / 7;
  const double reach = dx * dx + dy * dy;
  return reach < 1 ? Mix(base, White, 0.45 * (1 - reach)) : base;
}

// Fractions of a pixel's sample points inside the tile and inside the symbol.
struct TCoverage {
  double Tile = 0, Symbol = 0;
};

// What a shape says of every sample point of a pixel: all inside, all
// outside, or it depends on the point.
enum class TVerdict { Inside, Outside, Mixed };

// A pixel's sample points lie within this distance of its centre, with room
// to spare for rounding: a shape whose outline is further away than that
// says the same of all of them, and they need no sums of their own.
constexpr double SampleReach = 0.375 * 1.4143;
constexpr double VerdictMargin = 1e-9;

TVerdict Judge(const TShape &shape, TPoint low, TPoint high, TPoint centre, double reach) {
  if (high.X < shape.Left || low.X > shape.Right || high.Y < shape.Top || low.Y > shape.Bottom)
    return TVerdict::Outside;
  if (!shape.Excess) return TVerdict::Mixed;
  const double excess = shape.Excess(centre);
  if (excess < -reach - VerdictMargin) return TVerdict::Inside;
  if (excess > reach + VerdictMargin) return TVerdict::Outside;
  return TVerdict::Mixed;
}

// The same fractions as asking every sample point, with the sums left out
// where the pixel as a whole settles them. `mixed` is room for the shapes
// that do not, kept from pixel to pixel.
TCoverage Cover(int x, int y, double scale, const std::vector<TShape> &shapes,
                std::vector<const TShape *> &mixed) {
  const TPoint low{x * scale, y * scale}, high{(x + 1) * scale, (y + 1) * scale};
  const TPoint centre{(x + 0.5) * scale, (y + 0.5) * scale};
  bool inside = false;
  mixed.clear();
  for (const TShape &shape : shapes) {
    const TVerdict verdict = Judge(shape, low, high, centre, SampleReach * scale);
    if (verdict == TVerdict::Inside) inside = true;
    if (verdict == TVerdict::Mixed) mixed.push_back(&shape);
  }
  const bool wholeTile = InTileCore(low, high);
  if (wholeTile && (inside || mixed.empty())) return {1, inside ? 1.0 : 0.0};
  TCoverage coverage;
  for (int i = 0; i < Samples; ++i) {
    for (int j = 0; j < Samples; ++j) {
      const TPoint p{(x + (j + 0.5) / Samples) * scale, (y + (i + 0.5) / Samples) * scale};
      if (!wholeTile && !InTile(p)) continue;
      coverage.Tile += 1;
      if (inside || std::any_of(mixed.begin(), mixed.end(),
                                [&](const TShape *shape) { return shape->Has(p); }))
        coverage.Symbol += 1;
    }
  }
  coverage.Tile /= Samples * Samples;
  coverage.Symbol /= Samples * Samples;
  return coverage;
}

std::uint32_t Opaque(TRgb colour) {
  const auto channel = [](double value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
  };
  return 0xFF000000u | channel(colour.R) << 16 | channel(colour.G) << 8 | channel(colour.B);
}

}  // namespace

TPixels DrawTile(TSymbol symbol, int size) {
  const std::vector<TShape> shapes = SymbolShapes(symbol);
  const double scale = Units / size;
  std::vector<const TShape *> mixed;
  mixed.reserve(shapes.size());
  TPixels pixels(static_cast<size_t>(size * size), 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const TCoverage coverage = Cover(x, y, scale, shapes, mixed);
      // The mask has no half measures: a pixel is the tile's or nobody's.
      if (coverage.Tile < 0.5) continue;
      const TPoint centre{(x + 0.5) * scale, (y + 0.5) * scale};
      const double symbol = coverage.Symbol / coverage.Tile;
      pixels[static_cast<size_t>(y * size + x)] = Opaque(Mix(TileColour(centre), White, symbol));
    }
  }
  return pixels;
}

std::vector<TPixels> ToolPictures(int size) {
  std::vector<TPixels> pictures;
  for (TSymbol symbol : {TSymbol::Question, TSymbol::Check, TSymbol::LetterA, TSymbol::Quotes,
                         TSymbol::Magnifier, TSymbol::Cross})
    pictures.push_back(DrawTile(symbol, size));
  // The pictures go by button, the separator's place included: it and Close
  // share the cross, drawn once.
  pictures.push_back(pictures.back());
  return pictures;
}
