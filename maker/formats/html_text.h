// Texts that come as HTML fragments (XWordInfo's clues and quotation): what a
// reader sees of them, as plain UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace maker {

// Character references become their characters: numeric ones (&#233;
// &#x2014;) and the named ones puzzles use (&quot; &mdash; &eacute; ...); a
// name not known stays as written. Tags (<i>, </b>, <br/>) go, a line break
// leaving a space.
std::string PlainTextOfHtml(std::string_view html);

}  // namespace maker
