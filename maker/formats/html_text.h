// Texts that come as HTML fragments (XWordInfo's clues and quotation): what a
// reader sees of them, as plain UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace maker {

// A tag as a browser's parser reads it, start or end: its name in lower
// case, its id, and where the text goes on after it. A '>' inside a quoted
// attribute value ends nothing; a tag that never closes runs to the end of
// the text.
struct HtmlTag {
  std::string name;
  std::optional<std::string> id;
  bool closed = false;  // by its '>'
  std::size_t end = 0;  // just after the '>'
};

// Whether a tag begins at `at`: '<' and a letter, or "</" and a letter, as
// any other '<' is text.
bool BeginsTag(std::string_view html, std::size_t at);
// The tag BeginsTag found at `open`.
HtmlTag ReadTag(std::string_view html, std::size_t open);

// Character references become their characters: numeric ones (&#233;
// &#x2014;) and the named ones puzzles use (&quot; &mdash; &eacute; ...); a
// name not known stays as written. Tags (<i>, </b>, <br/>) go, a line break
// leaving a space.
std::string PlainTextOfHtml(std::string_view html);

}  // namespace maker
