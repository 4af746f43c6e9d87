/*
 * Holds the help texts by section and flattens them into one list of headings and lines, each with
 * its vertical place. The list is built on the first call of HelpLines, and later calls return the
 * same one.
 */
#include "resources/help_text.h"

namespace {

constexpr int SectionGap = 4;

struct TSection {
  const char *Heading;
  std::vector<const char *> Lines;
};

const std::vector<TSection> &Sections() {
  static const std::vector<TSection> sections = {
      {"MOUSE",
       {"LEFT CLICK on diagram to highlight entry",
        "RIGHT CLICK on diagram to locate letter in acrostic",
        "click on AUTHOR-TITLE to solve acrostic word",
        "click on ACROSTIC word to highlight and fill",
        "click on CLUE LIST to solve acrostic word"}},
      {"KEYBOARD",
       {"TYPE to fill in highlighted areas", "BACKSPACE is non-destructive", "DELETE erases letter",
        "SPACE clears square", "ENTER skips square", "PLUS key enters correct letter"}},
      {"TOOL BAR",
       {"HELP for this Help window", "CHECK ANSWERS to score solution",
        "FILL LETTER enters one correct letter", "FILL WORD enters one correct word",
        "SHOW SOLUTION reveals answers", "CLOSE to save solution and quit Player"}},
  };
  return sections;
}

std::vector<THelpLine> LayOut() {
  std::vector<THelpLine> lines;
  // Starts one gap too high, because the loop adds a gap before each section: 6 - 4 + 4 puts the
  // first heading at 6. The headings land at 6, 97 and 202, and the last line ends at 303, within
  // the picture's 305.
  int top = HelpMargin - SectionGap;
  for (const TSection &section : Sections()) {
    top += SectionGap;
    lines.push_back({true, section.Heading, top});
    top += HelpHeadingHeight;
    for (const char *text : section.Lines) {
      lines.push_back({false, text, top});
      top += HelpItemHeight;
    }
  }
  return lines;
}

}  // namespace

const std::vector<THelpLine> &HelpLines() {
  static const std::vector<THelpLine> lines = LayOut();
  return lines;
}
