// Small files that make a careless reader do work out of all proportion to
// their size: many clues, a word's cells repeated, text deep in XML, many
// values, packed or zipped bytes that unpack into much more. The native tests
// read small ones; the maker's benchmark times the full-sized ones through
// vorlix-make. Each is made here, never kept as a file.
#pragma once

#ifndef _WIN32
// The Windows maker reads no zip archive, and its tests make none.
#include <minizip/zip.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hostile {

struct Input {
  std::string name;
  std::string extension;  // of the file the benchmark writes it to
  std::string bytes;
  std::string refusal;  // what the one-line message that refuses it says
};

inline std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// LZString's compressToEncodedURIComponent, as its published algorithm
// packs: codes of a growing width, lowest bit first, six bits a character.
class LzStringPacker {
 public:
  std::string Pack(const std::u16string &text) {
    std::u16string word;
    for (const char16_t c : text) {
      const std::u16string one(1, c);
      if (dictionary_.count(one) == 0) {
        dictionary_[one] = size_++;
        toCreate_[one] = true;
      }
      const std::u16string longer = word + c;
      if (dictionary_.count(longer) != 0) {
        word = longer;
        continue;
      }
      Emit(word);
      dictionary_[longer] = size_++;
      word = one;
    }
    if (!word.empty()) Emit(word);
    Write(2, bits_);
    while (true) {
      value_ <<= 1;
      if (position_ == 5) {
        out_ += kAlphabet[value_];
        break;
      }
      ++position_;
    }
    return out_;
  }

 private:
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-$";

  void Write(unsigned code, int count) {
    for (int i = 0; i < count; ++i) {
      value_ = (value_ << 1) | (code & 1);
      code >>= 1;
      if (position_ == 5) {
        position_ = 0;
        out_ += kAlphabet[value_];
        value_ = 0;
      } else {
        ++position_;
      }
    }
  }

  void CountDown() {
    if (--enlargeIn_ != 0) return;
    enlargeIn_ = 1u << bits_;
    ++bits_;
  }

  void Emit(const std::u16string &word) {
    if (toCreate_.count(word) != 0) {
      const unsigned unit = word[0];
      Write(unit < 256 ? 0 : 1, bits_);
      Write(unit, unit < 256 ? 8 : 16);
      CountDown();
      toCreate_.erase(word);
    } else {
      Write(dictionary_[word], bits_);
    }
    CountDown();
  }

  std::map<std::u16string, unsigned> dictionary_;
  std::map<std::u16string, bool> toCreate_;
  unsigned size_ = 3;
  unsigned enlargeIn_ = 2;
  int bits_ = 2;
  unsigned value_ = 0;
  int position_ = 0;
  std::string out_;
};

inline std::string PackedXWordInfo(const std::u16string &inner) {
  return "{\"data\": \"" + LzStringPacker().Pack(inner) + "\"}";
}

inline std::u16string Widened(const std::string &ascii) { return {ascii.begin(), ascii.end()}; }

#ifndef _WIN32
struct ZipEntry {
  std::string name;
  std::string bytes;
  int method = 8;  // 0 stored, 8 deflate; any other is only named, the bytes stored
};

// A zip archive made by minizip, through a file of its own. A method it has
// no packer for is written into the headers of bytes stored as they are.
inline std::string Zip(const std::vector<ZipEntry> &entries) {
  char path[] = "/tmp/vorlix-hostile-XXXXXX";
  const int descriptor = mkstemp(path);
  if (descriptor < 0) std::abort();
  close(descriptor);
  zipFile zip = zipOpen64(path, APPEND_STATUS_CREATE);
  for (const ZipEntry &entry : entries) {
    const int method = entry.method == 8 ? 8 : 0;
    zip_fileinfo info{};
    zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                        method == 0 ? 0 : 9);
    zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::remove(path);
  // Each entry's local header and its central one, in order, name its method.
  std::size_t local = 0, central = 0;
  for (const ZipEntry &entry : entries) {
    local = bytes.find("PK\x03\x04", local);
    central = bytes.find("PK\x01\x02", central);
    if (entry.method != 0 && entry.method != 8) {
      bytes[local + 8] = static_cast<char>(entry.method);
      bytes[central + 10] = static_cast<char>(entry.method);
    }
    local += 4;
    central += 4;
  }
  return bytes;
}

#endif

// A clue line per answer, more of them than an acrostic has.
inline Input ApzOfManyClues(std::size_t clues) {
  return {"APZ of " + std::to_string(clues) + " clues", "apz",
          "<puzzle><solution>ED</solution><source>E</source><answers>\n" + Repeated("E\n", clues) +
              "</answers><clues>\n" + Repeated("c\n", clues) + "</clues></puzzle>",
          "<answers> has more lines than an acrostic's 30 answers"};
}

// A solution cut into rows one square wide: a row a character.
inline Input ApzOfLongSolution(std::size_t size) {
  return {"APZ of a solution of " + std::to_string(size) + " letters, 1 wide", "apz",
          "<puzzle><metadata><width>1</width></metadata><solution>" + std::string(size, 'E') +
              "</solution><answers>E</answers><clues>c</clues></puzzle>",
          "the quotation runs on far beyond what a diagram of 31 x 21 squares holds"};
}

// XWordInfo's packed form around many clues: a few bytes a thousand clues.
inline Input PackedXWordInfoOfManyClues(std::size_t clues) {
  const std::string inner = "{\"answerKey\": \"ED\", \"clues\": [" + Repeated("\"c\",", clues) +
                            "\"c\"], \"clueData\": [" + Repeated("\"1\",", clues) + "\"1\"]}";
  return {"packed XWordInfo of " + std::to_string(clues) + " clues", "json",
          PackedXWordInfo(Widened(inner)),
          clues < 40000 ? "'clues' has more entries than an acrostic's 30 answers"
                        : "more values than any puzzle file has"};
}

// A JPZ word whose cells are the whole of a large square again and again,
// named by one clue or by many.
inline Input JpzOfRepeatedCells(std::size_t repeats, std::size_t clues) {
  return {"JPZ word of " + std::to_string(repeats) + " ranges, " + std::to_string(clues) + " clues",
          "jpz",
          "<rectangular-puzzle><acrostic><grid width=\"32\" height=\"32\">"
          "<cell x=\"1\" y=\"1\" solution=\"E\" number=\"1\" top-right-number=\"A\"/></grid>"
          "<word id=\"1\">" +
              Repeated("<cells x=\"1-32\" y=\"1-32\"/>", repeats) + "</word><clues>" +
              Repeated("<clue word=\"1\" number=\"A\">c</clue>", clues) +
              "</clues></acrostic></rectangular-puzzle>",
          clues > 30 ? "more clues than an acrostic's 30 answers"
                     : "word 1 has more cells than a diagram has squares (651)"};
}

#ifndef _WIN32
// Text 63 elements deep, zipped: each enclosing element once held a copy.
inline Input ZippedDeepText(std::size_t size) {
  const std::string xml = "<?xml version=\"1.0\"?>" + Repeated("<a>", 63) + std::string(size, 'x') +
                          Repeated("</a>", 63);
  return {"zipped XML of " + std::to_string(size) + " bytes of text 63 deep", "jpz",
          Zip({{"puzzle.jpz", xml}}), "it has no <rectangular-puzzle>"};
}
#endif

inline Input XmlOfManyElements(std::size_t elements) {
  return {"XML of " + std::to_string(elements) + " elements", "apz",
          "<puzzle>" + Repeated("<a/>", elements) + "</puzzle>",
          "more elements and attributes than any puzzle file has"};
}

inline Input JsonOfManyValues(std::size_t values) {
  return {"iPuz of " + std::to_string(values) + " values", "ipuz",
          "{\"version\": \"http://ipuz.org/v2\", \"kind\": [\"http://ipuz.org/acrostic#1\"], "
          "\"solution\": [[" +
              Repeated("0,", values) + "0]]}",
          "more values than any puzzle file has"};
}

// The inputs of every class, small (for tests) or as large as a file that
// reaches the maker may be.
inline std::vector<Input> Inputs(bool fullSize) {
  const std::size_t scale = fullSize ? 1000 : 1;
  std::vector<Input> inputs{ApzOfManyClues(1000 * scale),
                            ApzOfLongSolution(fullSize ? 4000000 : 100000),
                            PackedXWordInfoOfManyClues(fullSize ? 100000 : 1000),
                            JpzOfRepeatedCells(fullSize ? 150 : 3, 1),
                            JpzOfRepeatedCells(fullSize ? 20 : 2, fullSize ? 150 : 40),
                            XmlOfManyElements(fullSize ? 1000000 : 200000),
                            JsonOfManyValues(fullSize ? 2000000 : 200000)};
#ifndef _WIN32
  inputs.push_back(ZippedDeepText(fullSize ? 4000000 : 20000));
#endif
  return inputs;
}

}  // namespace hostile
