// The iPuz export against the rules Forkyz's reader (puz/io/IPuzIO.java)
// applies, as maker/FORMAT.md lists them: a file that breaks one is dropped
// whole there.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "maker/formats/ipuz_export.h"
#include "maker_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// An object passes without a "cell" key, but if the key is there it must hold an integer or a
// string. Fractions, booleans and arrays fail.
bool IsCellLabel(const Json &cell) {
  return cell.is_null() || cell.is_number_integer() || cell.is_string() ||
         (cell.is_object() &&
          (!cell.contains("cell") || cell["cell"].is_number_integer() || cell["cell"].is_string()));
}

// Narrower than IsCellLabel: a bare number is refused here, and an object keeps its letter under
// "value" instead of "cell".
bool IsSolutionCell(const Json &cell) {
  return cell.is_null() || cell.is_string() ||
         (cell.is_object() && (!cell.contains("value") || cell["value"].is_string()));
}

// Forkyz reads [column, row] from 0 unless a coordinate lies beyond the grid.
bool IsCellOfGrid(const Json &cell, long long width, long long height) {
  // The order matters: size and integer type are tested before get reads the numbers. In a grid 5
  // wide, column 4 passes and column 5 does not.
  return cell.is_array() && cell.size() == 2 && cell[0].is_number_integer() &&
         cell[1].is_number_integer() && cell[0].get<long long>() >= 0 &&
         cell[1].get<long long>() >= 0 && cell[0].get<long long>() < width &&
         cell[1].get<long long>() < height;
}

// Gathers objections in the order of the checks, so one run shows them together; an empty result
// means the text passed. Text that is not JSON makes parse throw instead.
std::vector<std::string> ForkyzObjections(const std::string &text) {
  std::vector<std::string> objections;
  const Json ipuz = Json::parse(text);
  const auto object = [&](const std::string &what) { objections.push_back(what); };
  const std::string version = ipuz.value("version", "");
  if (version != "http://ipuz.org/v1" && version != "http://ipuz.org/v2")
    object("version " + version);
  bool acrostic = false;
  const Json kinds = ipuz.value("kind", Json::array());
  // rfind with position 0 matches only at the start, so a kind with a version after the name still
  // counts. One such kind among several is enough.
  for (const Json &kind : kinds)
    acrostic = acrostic || (kind.is_string() &&
                            kind.get<std::string>().rfind("http://ipuz.org/acrostic", 0) == 0);
  if (!acrostic) object("no acrostic kind");
  const Json dimensions = ipuz.value("dimensions", Json::object());
  // A missing key yields null, which is no integer. The grid and cell checks below need both
  // numbers, so this returns at once and drops the objections gathered so far.
  if (!dimensions.value("width", Json()).is_number_integer() ||
      !dimensions.value("height", Json()).is_number_integer())
    return {"dimensions"};
  const auto width = dimensions["width"].get<long long>();
  const auto height = dimensions["height"].get<long long>();
  for (const char *grid : {"puzzle", "solution"}) {
    const Json rows = ipuz.value(grid, Json::array());
    // Only a shortage is an objection: surplus rows and cells pass the size checks, though their
    // contents are still examined.
    if (static_cast<long long>(rows.size()) < height) object(std::string(grid) + " rows");
    for (const Json &row : rows) {
      if (!row.is_array() || static_cast<long long>(row.size()) < width)
        object(std::string(grid) + " row width");
      for (const Json &cell : row)
        if (!(std::string(grid) == "puzzle" ? IsCellLabel(cell) : IsSolutionCell(cell)))
          object(std::string(grid) + " cell " + cell.dump());
    }
  }
  bool coversBoard = false;
  const Json clues = ipuz.value("clues", Json::object());
  for (const auto &[name, list] : clues.items()) {
    if (!list.is_array()) {
      object("list " + name);
      continue;
    }
    for (const Json &entry : list) {
      // A bare string or a pair such as [1, "text"] carries its clue text already. Such entries
      // skip the rest of the loop, so they never set coversBoard.
      const bool pair = entry.is_array() && entry.size() == 2 && entry[1].is_string();
      if (entry.is_string() || pair) continue;
      // is_object must come first, because value() throws on anything that is not an object.
      if (!entry.is_object() || !entry.value("clue", Json()).is_string()) {
        object("entry of '" + name + "' without its text 'clue': " + entry.dump());
        continue;
      }
      // "cells" is optional: without it the loop runs over an empty array.
      const Json cells = entry.value("cells", Json::array());
      for (const Json &cell : cells)
        if (!IsCellOfGrid(cell, width, height)) object("cell " + cell.dump() + " of " + name);
      // Reached only by an object entry with its clue text, so an empty "Clues:Quote" list still
      // counts as missing.
      coversBoard = coversBoard || name == "Clues:Quote";
    }
  }
  // Without it Forkyz makes a board clue of its own; the file still reads.
  if (!coversBoard) object("no 'Clues:Quote' list");
  return objections;
}

std::string Sample() {
  std::ifstream in(VORLIX_SOURCE_DIR "/samples/sample.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(IpuzExport, MeetsForkyzReader) {
  for (const std::string &text : {maker_test::kFixture, Sample()}) {
    const std::string ipuz = maker::ExportIpuz(maker_test::CompileOrDie(text));
    // Comparing with an empty vector, not just testing for emptiness, makes a failure print the
    // objections themselves.
    EXPECT_EQ(ForkyzObjections(ipuz), std::vector<std::string>()) << ipuz;
  }
}

TEST(IpuzExport, WritesTheQuotationAsForkyzDoes) {
  const Json ipuz = Json::parse(maker::ExportIpuz(maker_test::CompileOrDie(maker_test::kFixture)));
  const Json quote = ipuz["clues"]["Clues:Quote"];
  // ASSERT, because the next line reads quote[0].
  ASSERT_EQ(quote.size(), 1u);
  EXPECT_EQ(quote[0]["clue"], "Quote");
  // Each square shows its number and its clue's letter.
  const Json &first = ipuz["puzzle"][0][0];
  ASSERT_TRUE(first.is_string());
  // The number comes first and the letter last, as in "1A".
  EXPECT_EQ(first.get<std::string>().substr(0, 1), "1");
  EXPECT_TRUE(first.get<std::string>().back() >= 'A' && first.get<std::string>().back() <= 'Z');
}

// The checker catches what made Forkyz drop the export before: the
// quotation's entry among the answers, without a "clue".
TEST(IpuzExport, ForkyzObjectionsCatchAnEntryWithoutItsClue) {
  // The exported file is changed in two ways: its quote entry moves to "Clues" without its text,
  // and the list it came from goes.
  Json ipuz = Json::parse(maker::ExportIpuz(maker_test::CompileOrDie(maker_test::kFixture)));
  Json quote = ipuz["clues"]["Clues:Quote"][0];
  quote.erase("clue");
  quote["label"] = "[QUOTE]";
  ipuz["clues"]["Clues"].push_back(quote);
  ipuz["clues"].erase("Clues:Quote");
  const auto objections = ForkyzObjections(ipuz.dump());
  // Each change yields one objection. The entry's comes first, because the lists are walked before
  // coversBoard is looked at.
  ASSERT_EQ(objections.size(), 2u);
  EXPECT_NE(objections[0].find("entry of 'Clues' without its text 'clue'"), std::string::npos);
  EXPECT_EQ(objections[1], "no 'Clues:Quote' list");
}

}  // namespace
