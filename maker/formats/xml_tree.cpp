#include "maker/formats/xml_tree.h"

#include <algorithm>

namespace maker {
namespace {

void AppendText(const XmlElement &element, std::string &all) {
  std::size_t from = 0;
  for (const XmlElement &child : element.children) {
    const std::size_t at = std::min(std::max(child.at, from), element.text.size());
    all.append(element.text, from, at - from);
    from = at;
    AppendText(child, all);
  }
  all.append(element.text, from);
}

}  // namespace

std::string XmlElement::Text() const {
  std::string all;
  AppendText(*this, all);
  return all;
}

const XmlElement *XmlElement::Child(std::string_view childName) const {
  for (const XmlElement &child : children)
    if (child.name == childName) return &child;
  return nullptr;
}

std::vector<const XmlElement *> XmlElement::Children(std::string_view childName) const {
  std::vector<const XmlElement *> found;
  for (const XmlElement &child : children)
    if (child.name == childName) found.push_back(&child);
  return found;
}

const XmlElement *XmlElement::Find(std::string_view descendantName) const {
  for (const XmlElement &child : children) {
    if (child.name == descendantName) return &child;
    if (const XmlElement *found = child.Find(descendantName)) return found;
  }
  return nullptr;
}

std::optional<std::string> XmlElement::Attribute(std::string_view attributeName) const {
  for (const auto &[key, value] : attributes)
    if (key == attributeName) return value;
  return std::nullopt;
}

bool XmlTreeBuilder::Count() {
  if (!refusal_.empty()) return false;
  if (++nodes_ <= MaxXmlNodes) return true;
  refusal_ =
      "more elements and attributes than any puzzle file has (" + std::to_string(MaxXmlNodes) + ")";
  return false;
}

bool XmlTreeBuilder::Begin(std::string name) {
  if (!Count()) return false;
  if (open_.size() >= static_cast<std::size_t>(MaxXmlDepth)) {
    refusal_ = "elements nested more than " + std::to_string(MaxXmlDepth) + " deep";
    return false;
  }
  XmlElement *element = &root_;
  if (!open_.empty()) {
    XmlElement &parent = *open_.back();
    element = &parent.children.emplace_back();
    element->at = parent.text.size();
  }
  element->name = LocalName(name);
  open_.push_back(element);
  return true;
}

bool XmlTreeBuilder::Attribute(std::string name, std::string value) {
  if (!Count()) return false;
  if (!open_.empty()) open_.back()->attributes.emplace_back(LocalName(name), std::move(value));
  return true;
}

void XmlTreeBuilder::Text(std::string_view text) {
  if (!open_.empty()) open_.back()->text.append(text);
}

void XmlTreeBuilder::End() {
  if (!open_.empty()) open_.pop_back();
}

std::string LocalName(std::string_view name) {
  const auto colon = name.rfind(':');
  return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

}  // namespace maker
