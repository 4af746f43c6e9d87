// Web pages made and read by the maker: the record goes into the page
// template as base64 and comes back byte for byte, and a page stands for its
// record wherever vorlix-make takes a puzzle.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "maker/record/binding.h"
#include "maker/record/studio_page.h"
#include "maker/record/web_page.h"
#include "maker_fixture.h"

namespace {

using maker_test::CompileOrDie;
using maker_test::kFixture;

const std::string kTemplate =
    "<!DOCTYPE html><p>page</p>\n"
    "<script type=\"application/octet-stream\" id=\"vorlix-record\"></script>\n"
    "<script>start()</script>\n";

TEST(WebPage, CarriesTheRecordBackByteForByte) {
  const TPuzzleRecord record = CompileOrDie(kFixture);
  const auto page = maker::MakePage(kTemplate, record);
  ASSERT_TRUE(page);
  EXPECT_TRUE(maker::IsPage(*page));
  // Everything else stays as the template has it.
  EXPECT_EQ(page->substr(0, 60), kTemplate.substr(0, 60));
  EXPECT_EQ(page->substr(page->find("</script>")), kTemplate.substr(kTemplate.find("</script>")));
  EXPECT_EQ(maker::RecordBytesOfPage(*page), maker::RecordBytes(record));
  // A filled page is no template: its record would be doubled.
  EXPECT_FALSE(maker::MakePage(*page, record));
  EXPECT_FALSE(maker::MakePage("<!DOCTYPE html>", record));
}

// The bytes a studio's element carries, as its page unpacks them.
std::string UnpackedElement(const std::string &studio, const std::string &id) {
  const std::string opening = "id=\"" + id + "\">";
  const std::size_t begin = studio.find(opening) + opening.size();
  const std::string encoded = studio.substr(begin, studio.find("</script>", begin) - begin);
  const auto packed = maker::RecordBytesOfPage(
      "<script type=\"application/octet-stream\" id=\"vorlix-record\">" + encoded + "</script>");
  if (!packed) return "(not base64)";
  z_stream stream{};
  inflateInit2(&stream, 15 + 16);
  std::string bytes(1 << 16, '\0');
  stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed->data()));
  stream.avail_in = static_cast<uInt>(packed->size());
  stream.next_out = reinterpret_cast<Bytef *>(bytes.data());
  stream.avail_out = static_cast<uInt>(bytes.size());
  const int status = inflate(&stream, Z_FINISH);
  bytes.resize(stream.total_out);
  inflateEnd(&stream);
  return status == Z_STREAM_END && stream.avail_in == 0 ? bytes : "(not one gzip stream)";
}

TEST(WebPage, StudioCarriesThePlayersPageAndProgramPacked) {
  const std::string studio =
      "<p>studio</p><script type=\"application/octet-stream\" id=\"vorlix-page-template\"></script>"
      "<script type=\"application/octet-stream\" "
      "id=\"vorlix-player\"></script><script>s()</script>";
  const std::string player = "MZ player" + std::string(5000, '\x90');
  const auto made = maker::MakeStudio(studio, kTemplate, player);
  ASSERT_TRUE(made);
  EXPECT_EQ(UnpackedElement(*made, "vorlix-player"), player);
  EXPECT_EQ(UnpackedElement(*made, "vorlix-page-template"), kTemplate);
  EXPECT_LT(made->size(), studio.size() + player.size() / 10);
  // The header names no system, so every vorlix-make writes the same studio.
  EXPECT_EQ(static_cast<unsigned char>(maker::Gzip(player)[9]), 255);
  // Without a player the element stays empty, for the studio to say so.
  const auto withoutPlayer = maker::MakeStudio(studio, kTemplate, "");
  ASSERT_TRUE(withoutPlayer);
  EXPECT_NE(withoutPlayer->find("id=\"vorlix-player\"></script>"), std::string::npos);
  EXPECT_FALSE(maker::MakeStudio(studio, "<p>no record element</p>", ""));
  EXPECT_FALSE(maker::MakeStudio("<p>no elements</p>", kTemplate, ""));
}

TEST(WebPage, ReadsBase64AsBrowsersDo) {
  const std::string opening = "<script type=\"application/octet-stream\" id=\"vorlix-record\">";
  const struct {
    const char *content;
    std::optional<std::string> bytes;
  } cases[] = {
      {"QUJD", "ABC"},
      {"QUI=", "AB"},
      {"QQ==", "A"},
      {"", ""},
      {"Q U\r\nJ\tD", "ABC"},
      {"QUJ*", std::nullopt},
      {"QQ==QQ==", std::nullopt},
      {"Q", std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(maker::RecordBytesOfPage(opening + c.content + "</script>"), c.bytes) << c.content;
  EXPECT_FALSE(maker::IsPage("<!DOCTYPE html><script>QUJD</script>"));
}

// Each test works in a folder of its own: ctest may run them side by side.
class WebPageCommand : public testing::Test {
 protected:
  void SetUp() override {
    const auto *test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::path(testing::TempDir()) /
              ("vorlix_page_" + std::to_string(::getpid()) + "_" + test->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string &name) const { return (folder_ / name).string(); }
  static std::string Read(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void Write(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  int Run(const std::string &operands) {
    const std::string command =
        std::string(VORLIX_MAKER_EXE) + " " + operands + " >/dev/null 2>" + Path("stderr.txt");
    const int status = std::system(command.c_str());
    errors_ = Read(Path("stderr.txt"));
    return status;
  }

  std::filesystem::path folder_;
  std::string errors_;
};

TEST_F(WebPageCommand, PageAndProgramConvertIntoEachOther) {
  Write(Path("puzzle.txt"), kFixture);
  Write(Path("player.exe"), maker_test::SmallWindowsProgram());
  if (Run("html " + Path("puzzle.txt") + " " + Path("puzzle.html")) != 0 &&
      errors_.find("built without") != std::string::npos)
    GTEST_SKIP() << "this vorlix-make carries no page template";
  ASSERT_EQ(Run("compile " + Path("puzzle.txt") + " " + Path("puzzle.rec")), 0) << errors_;
  ASSERT_EQ(Run("extract " + Path("puzzle.html") + " " + Path("back.rec")), 0) << errors_;
  EXPECT_EQ(Read(Path("back.rec")), Read(Path("puzzle.rec")));
  ASSERT_EQ(Run("bind " + Path("player.exe") + " " + Path("puzzle.html") + " " + Path("game.exe")),
            0)
      << errors_;
  // The program keeps what its window does not show, and bind says what that is.
  EXPECT_NE(errors_.find("game.exe: note: the Windows window does not show the quotation's "
                         "punctuation and line breaks; the program keeps them"),
            std::string::npos)
      << errors_;
  ASSERT_EQ(Run("html " + Path("game.exe") + " " + Path("again.html")), 0) << errors_;
  EXPECT_EQ(Read(Path("again.html")), Read(Path("puzzle.html")));
  EXPECT_EQ(Run("validate " + Path("puzzle.html")), 0) << errors_;
  EXPECT_EQ(Run("dump " + Path("puzzle.html")), 0) << errors_;
}

// Only the Windows record holds 80 characters a clue: the page shows them
// whole, from its details, without being asked to shorten anything.
TEST_F(WebPageCommand, ShowsLongCluesWholeWhereOnlyTheRecordShortensThem) {
  const std::string longClue(120, 'x');
  Write(Path("long.apz"),
        "<puzzle apzversion=\"1.0\"><metadata><title>Ed's Acrostic</title></metadata>"
        "<solution>Ed's dead-end.</solution><source>Ed</source>"
        "<answers>EDS\nDEADEND</answers><clues>Short names\n" +
            longClue + "</clues></puzzle>");
  Write(Path("player.exe"), maker_test::SmallWindowsProgram());
  if (Run("html " + Path("long.apz") + " " + Path("long.html")) != 0 &&
      errors_.find("built without") != std::string::npos)
    GTEST_SKIP() << "this vorlix-make carries no page template";
  EXPECT_EQ(errors_, "");
  const maker::PuzzleDetails details = maker::DetailsOfPage(Read(Path("long.html")));
  EXPECT_EQ(details.title, "Ed's Acrostic");
  EXPECT_EQ(details.clues, (std::vector<std::string>{"Short names", longClue}));
  ASSERT_EQ(Run("extract " + Path("long.html") + " " + Path("long.rec")), 0) << errors_;
  EXPECT_EQ(Run("validate " + Path("long.rec")), 0) << errors_;
  EXPECT_NE(Run("compile " + Path("long.apz") + " " + Path("strict.rec")), 0);
  EXPECT_NE(errors_.find("--shorten-clues"), std::string::npos) << errors_;
  ASSERT_EQ(Run("bind --shorten-clues " + Path("player.exe") + " " + Path("long.apz") + " " +
                Path("long.exe")),
            0)
      << errors_;
  EXPECT_EQ(Run("validate " + Path("long.exe")), 0) << errors_;
}

TEST_F(WebPageCommand, ADamagedPageIsNamedAndRefused) {
  TPuzzleRecord record = CompileOrDie(kFixture);
  record.Cols = 40;
  Write(Path("columns.html"), *maker::MakePage(kTemplate, record));
  std::string cut = *maker::MakePage(kTemplate, CompileOrDie(kFixture));
  cut.erase(cut.find("</script>") - 8, 4);
  Write(Path("cut.html"), cut);
  const struct {
    const char *page, *fault;
  } cases[] = {{"columns.html", "40 columns"}, {"cut.html", "11516 bytes, not 11519"}};
  for (const auto &c : cases)
    for (const std::string command : {"validate ", "dump ", "extract ", "html "}) {
      const std::string output = command == "validate " || command == "dump " ? "" : Path("out");
      EXPECT_NE(Run(command + Path(c.page) + " " + output), 0) << command << c.page;
      EXPECT_NE(errors_.find(c.fault), std::string::npos) << command << errors_;
      EXPECT_FALSE(std::filesystem::exists(Path("out")));
    }
}

}  // namespace
