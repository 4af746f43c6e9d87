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
  // The element's own character data, in UTF-8; the children's stays with
  // them, so a deep file's text is held once, not once per enclosing element.
  std::string text;
  std::size_t at = 0;  // where in its parent's own text this element stands
  std::vector<XmlElement> children;

  // All the character data inside, the children's too, in document order.
  std::string Text() const;

  const XmlElement *Child(std::string_view childName) const;
  std::vector<const XmlElement *> Children(std::string_view childName) const;
  // The first element of that name below this one, at any depth.
  const XmlElement *Find(std::string_view descendantName) const;
  std::optional<std::string> Attribute(std::string_view attributeName) const;
};

// Nesting deeper than any puzzle file is refused, so a hostile file cannot
// exhaust the stack; so are more elements and attributes than any puzzle file
// has (an acrostic's JPZ has a few thousand), so a small file cannot make a
// large tree.
constexpr int MaxXmlDepth = 64;
constexpr std::size_t MaxXmlNodes = 100000;

// The tree as a parser reports it, within those bounds. Each call that can
// refuse returns false once the file is refused, and Refusal() says why.
class XmlTreeBuilder {
 public:
  bool Begin(std::string name);
  bool Attribute(std::string name, std::string value);
  void Text(std::string_view text);
  void End();

  const std::string &Refusal() const { return refusal_; }
  bool Empty() const { return root_.name.empty(); }
  XmlElement Take() { return std::move(root_); }

 private:
  bool Count();

  XmlElement root_;
  std::vector<XmlElement *> open_;  // the elements begun and not yet ended
  std::size_t nodes_ = 0;
  std::string refusal_;
};

// Throws ImportError for a file that is not well-formed XML, naming the line.
XmlElement ParseXml(const std::string &bytes);

// The local name of a qualified one.
std::string LocalName(std::string_view name);

}  // namespace maker
