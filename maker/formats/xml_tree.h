// The few XML files the maker reads (APZ, JPZ), as a small tree. Parsed by
// expat where the maker is built natively and by Windows' own XmlLite in the
// Windows build, behind this one interface; both refuse document type
// declarations, which puzzles never need and entity tricks hide behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace maker {

struct XmlElement {
  std::string name;  // the local name: a namespace prefix is dropped
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // all the character data inside, in UTF-8, the children's too
  std::vector<XmlElement> children;

  const XmlElement *Child(std::string_view childName) const;
  std::vector<const XmlElement *> Children(std::string_view childName) const;
  // The first element of that name below this one, at any depth.
  const XmlElement *Find(std::string_view descendantName) const;
  std::optional<std::string> Attribute(std::string_view attributeName) const;
};

// Nesting deeper than any puzzle file is refused, so a hostile file cannot
// exhaust the stack.
constexpr int MaxXmlDepth = 64;

// Throws ImportError for a file that is not well-formed XML, naming the line.
XmlElement ParseXml(const std::string &bytes);

// The local name of a qualified one.
std::string LocalName(std::string_view name);

}  // namespace maker
