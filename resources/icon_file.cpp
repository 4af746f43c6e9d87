#include "resources/icon_file.h"

#include <cstdint>

namespace {

constexpr int DirectorySize = 6;
constexpr int EntrySize = 16;
constexpr int InfoHeaderSize = 40;

// Little-endian, 1 to 4 bytes.
void PutLe(std::string &out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Each row of the 1-bit mask is padded to whole 32-bit words.
int MaskRowBytes(int size) { return (size + 31) / 32 * 4; }

int ImageBytes(int size) { return InfoHeaderSize + size * size * 4 + MaskRowBytes(size) * size; }

// Bitmaps in an icon run bottom-up, and the header counts the mask's rows too.
std::string ImageData(const TIconImage &image) {
  const int size = image.Size;
  std::string out;
  PutLe(out, InfoHeaderSize, 4);
  PutLe(out, static_cast<std::uint32_t>(size), 4);
  PutLe(out, static_cast<std::uint32_t>(2 * size), 4);
  PutLe(out, 1, 2);   // planes
  PutLe(out, 32, 2);  // bits per pixel
  PutLe(out, 0, 4);   // no compression
  PutLe(out, static_cast<std::uint32_t>(size * size * 4 + MaskRowBytes(size) * size), 4);
  out.append(16, '\0');  // resolution and palette: unused
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) PutLe(out, image.Pixels[static_cast<size_t>(y * size + x)], 4);
  for (int y = size - 1; y >= 0; --y) {
    std::string row(static_cast<size_t>(MaskRowBytes(size)), '\0');
    for (int x = 0; x < size; ++x)
      if ((image.Pixels[static_cast<size_t>(y * size + x)] >> 24) == 0)
        row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    out += row;
  }
  return out;
}

}  // namespace

std::string IconFile(const std::vector<TIconImage> &images) {
  std::string out;
  PutLe(out, 0, 2);  // reserved
  PutLe(out, 1, 2);  // an icon, not a cursor
  PutLe(out, static_cast<std::uint32_t>(images.size()), 2);
  std::uint32_t offset = DirectorySize + EntrySize * static_cast<std::uint32_t>(images.size());
  for (const TIconImage &image : images) {
    // 256 is written as 0: the field is one byte.
    PutLe(out, static_cast<std::uint32_t>(image.Size % 256), 1);
    PutLe(out, static_cast<std::uint32_t>(image.Size % 256), 1);
    PutLe(out, 0, 2);   // no palette, reserved
    PutLe(out, 1, 2);   // planes
    PutLe(out, 32, 2);  // bits per pixel
    PutLe(out, static_cast<std::uint32_t>(ImageBytes(image.Size)), 4);
    PutLe(out, offset, 4);
    offset += static_cast<std::uint32_t>(ImageBytes(image.Size));
  }
  for (const TIconImage &image : images) out += ImageData(image);
  return out;
}

std::vector<TIconImage> ProgramIconImages() {
  std::vector<TIconImage> images;
  for (int size : IconSizes) images.push_back({size, DrawTile(IconSymbol, size)});
  return images;
}
