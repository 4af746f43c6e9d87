#include "maker/formats/xml_writer.h"

#include <cassert>

namespace maker {

std::string EscapeXml(std::string_view text, bool attribute) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        continue;
      case '<':
        escaped += "&lt;";
        continue;
      case '>':
        escaped += "&gt;";
        continue;
      case '"':
        escaped += "&quot;";
        continue;
      case '\'':
        escaped += "&apos;";
        continue;
      case '\r':
        escaped += "&#13;";
        continue;
      case '\t':
      case '\n':
        escaped += attribute ? "&#" + std::to_string(static_cast<int>(c)) + ";" : std::string(1, c);
        continue;
      default:
        break;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      escaped += "\xEF\xBF\xBD";
    else
      escaped += c;
  }
  return escaped;
}

XmlWriter::XmlWriter() : text_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") {}

void XmlWriter::StartTag(const std::string &name, const XmlAttributes &attributes) {
  text_ += std::string(open_.size() * 2, ' ') + "<" + name;
  for (const auto &[key, value] : attributes)
    text_ += " " + key + "=\"" + EscapeXml(value, true) + "\"";
}

void XmlWriter::Open(const std::string &name, const XmlAttributes &attributes) {
  StartTag(name, attributes);
  text_ += ">\n";
  open_.push_back(name);
}

void XmlWriter::Close() {
  assert(!open_.empty());
  const std::string name = open_.back();
  open_.pop_back();
  text_ += std::string(open_.size() * 2, ' ') + "</" + name + ">\n";
}

void XmlWriter::Leaf(const std::string &name, const std::string &text,
                     const XmlAttributes &attributes) {
  StartTag(name, attributes);
  text_ += text.empty() ? "/>\n" : ">" + EscapeXml(text, false) + "</" + name + ">\n";
}

}  // namespace maker
