// The XML files the maker writes (APZ, JPZ). Expat only reads, and Windows'
// XmlLite writer is not at hand natively, so a small writer of our own: it
// escapes every text and attribute value, and indents one element a line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace maker {

using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

// &, <, > and both quotes as references; tab, line feed and carriage return
// as character references where a reader would change them (in attribute
// values, and a carriage return anywhere); other control characters, which
// XML 1.0 cannot hold in any form, as U+FFFD.
std::string EscapeXml(std::string_view text, bool attribute);

class XmlWriter {
 public:
  XmlWriter();

  void Open(const std::string &name, const XmlAttributes &attributes = {});
  void Close();
  // An element with only text in it, or empty.
  void Leaf(const std::string &name, const std::string &text, const XmlAttributes &attributes = {});

  std::string Finish() const { return text_; }

 private:
  void StartTag(const std::string &name, const XmlAttributes &attributes);

  std::string text_;
  std::vector<std::string> open_;
};

}  // namespace maker
