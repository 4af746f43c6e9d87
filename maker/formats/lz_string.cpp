#include "maker/formats/lz_string.h"

#include <cstdint>
#include <vector>

#include "maker/model/text_util.h"

namespace maker {
namespace {

constexpr std::string_view kUriAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-$";

// The form packs 6 bits to a character, the highest first, while the
// numbers they spell come lowest bit first.
class BitReader {
 public:
  explicit BitReader(std::vector<std::uint8_t> values) : values_(std::move(values)) {
    value_ = values_.empty() ? 0 : values_[0];
  }

  std::uint32_t Read(int count) {
    std::uint32_t bits = 0;
    for (int i = 0; i < count; ++i) {
      if ((value_ & position_) != 0) bits |= std::uint32_t{1} << i;
      position_ >>= 1;
      if (position_ != 0) continue;
      position_ = kChunkTop;
      value_ = next_ < values_.size() ? values_[next_] : 0;
      ++next_;
    }
    return bits;
  }

  // Every character has been taken and the bits after it were padding.
  bool Exhausted() const { return next_ > values_.size(); }

 private:
  static constexpr unsigned kChunkTop = 32;
  std::vector<std::uint8_t> values_;
  unsigned value_ = 0;
  unsigned position_ = kChunkTop;
  std::size_t next_ = 1;
};

// A dictionary entry is an earlier entry and one more unit, so the
// dictionary grows linearly with the output however repetitive it is.
struct Entry {
  std::uint32_t prefix;  // kNone for a single unit
  char16_t last;
  char16_t first;
  std::uint32_t length;
};

constexpr std::uint32_t kNone = UINT32_MAX;
// Codes 0 and 1 bring a new unit of 8 or 16 bits; 2 ends the text.
constexpr std::uint32_t kFirstEntry = 3;

class Decoder {
 public:
  explicit Decoder(std::size_t maxUnits) : maxUnits_(maxUnits) {
    dictionary_.resize(kFirstEntry, Entry{kNone, 0, 0, 0});
  }

  std::optional<std::u16string> Run(BitReader &reader) {
    const std::uint32_t start = reader.Read(2);
    if (start == 2) return std::u16string();
    if (start > 1) return std::nullopt;
    std::uint32_t previous = AddUnit(static_cast<char16_t>(reader.Read(start == 0 ? 8 : 16)));
    if (!Emit(previous)) return std::nullopt;
    int width = 3;
    std::uint32_t untilWider = 4;
    const auto countDown = [&] {
      if (--untilWider != 0) return;
      untilWider = std::uint32_t{1} << width;
      ++width;
    };
    while (!reader.Exhausted() && width <= 30) {
      std::uint32_t code = reader.Read(width);
      if (code == 2) return std::move(output_);
      if (code < 2) {
        code = AddUnit(static_cast<char16_t>(reader.Read(code == 0 ? 8 : 16)));
        countDown();
      }
      const auto size = static_cast<std::uint32_t>(dictionary_.size());
      if (code > size || code < kFirstEntry) return std::nullopt;
      // The one code that may name the entry about to be made: the previous
      // entry followed by its own first unit.
      const bool selfReference = code == size;
      const char16_t first = selfReference ? dictionary_[previous].first : dictionary_[code].first;
      Extend(previous, first);
      if (!Emit(code)) return std::nullopt;
      countDown();
      previous = code;
    }
    return std::nullopt;
  }

  // Whether the text ran over the units allowed.
  bool TooLarge() const { return tooLarge_; }

 private:
  std::uint32_t AddUnit(char16_t unit) {
    dictionary_.push_back({kNone, unit, unit, 1});
    return static_cast<std::uint32_t>(dictionary_.size() - 1);
  }

  void Extend(std::uint32_t prefix, char16_t unit) {
    const Entry &base = dictionary_[prefix];
    dictionary_.push_back({prefix, unit, base.first, base.length + 1});
  }

  bool Emit(std::uint32_t code) {
    const Entry &entry = dictionary_[code];
    if (output_.size() + entry.length > maxUnits_) {
      tooLarge_ = true;
      return false;
    }
    output_.resize(output_.size() + entry.length);
    std::size_t at = output_.size();
    for (std::uint32_t i = code; i != kNone; i = dictionary_[i].prefix)
      output_[--at] = dictionary_[i].last;
    return true;
  }

  std::size_t maxUnits_;
  bool tooLarge_ = false;
  std::vector<Entry> dictionary_;
  std::u16string output_;
};

std::optional<std::string> Utf16ToUtf8(const std::u16string &units) {
  std::u32string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (unit < 0xD800 || unit > 0xDFFF) {
      text += unit;
      continue;
    }
    if (unit > 0xDBFF || i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
      return std::nullopt;
    text += 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
  }
  return EncodeUtf8(text);
}

}  // namespace

std::optional<std::string> DecompressFromEncodedUriComponent(std::string_view packed,
                                                             std::size_t maxUnits,
                                                             LzStringFault *fault) {
  LzStringFault ignored;
  LzStringFault &why = fault ? *fault : ignored;
  why = LzStringFault::Form;
  if (packed.empty()) return std::nullopt;
  std::vector<std::uint8_t> values;
  values.reserve(packed.size());
  for (const char c : packed) {
    const auto found = kUriAlphabet.find(c == ' ' ? '+' : c);
    if (found == std::string_view::npos) return std::nullopt;
    values.push_back(static_cast<std::uint8_t>(found));
  }
  BitReader reader(std::move(values));
  Decoder decoder(maxUnits);
  const auto units = decoder.Run(reader);
  if (!units) {
    if (decoder.TooLarge()) why = LzStringFault::TooLarge;
    return std::nullopt;
  }
  auto text = Utf16ToUtf8(*units);
  if (!text) why = LzStringFault::LoneSurrogate;
  return text;
}

}  // namespace maker
