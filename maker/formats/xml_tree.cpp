#include "maker/formats/xml_tree.h"

namespace maker {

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

std::string LocalName(std::string_view name) {
  const auto colon = name.rfind(':');
  return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

}  // namespace maker
