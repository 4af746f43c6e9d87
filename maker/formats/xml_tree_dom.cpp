// The XML tree from the browser's own XML parser, for the maker compiled to
// WebAssembly, which has no expat. The page hands the tree over as JSON, read
// with the maker's JSON reader. DOMParser exists on a page's main thread
// only, so files are opened there, never in the studio's worker.
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "maker/formats/import.h"
#include "maker/formats/json_input.h"
#include "maker/formats/xml_tree.h"

namespace maker {
namespace {

// JSON of {tree} or {refusal}, in memory the caller frees. The bytes are
// decoded as their byte order mark or declaration says, as expat would.
// clang-format off
EM_JS(char *, ParseXmlInBrowser, (const char *bytes, int size, int maxDepth, int maxNodes), {
  const answer = (value) => {
    const text = JSON.stringify(value);
    const length = lengthBytesUTF8(text) + 1;
    const memory = _malloc(length);
    stringToUTF8(text, memory, length);
    return memory;
  };
  if (typeof DOMParser === "undefined") return answer({refusal: "no XML parser here"});
  const data = HEAPU8.slice(bytes, bytes + size);
  let label = "utf-8";
  if ((data[0] === 0xFF && data[1] === 0xFE) || (data[0] === 0xFE && data[1] === 0xFF)) {
    label = data[0] === 0xFF ? "utf-16le" : "utf-16be";
  } else {
    const head = String.fromCharCode.apply(null, data.subarray(0, 200)).trimStart();
    const at = head.indexOf("encoding");
    if (head.startsWith("<?xml") && at > 0 && at < head.indexOf("?>")) {
      let rest = head.slice(at + 8).trimStart();
      if (rest[0] === "=") {
        rest = rest.slice(1).trimStart();
        const end = rest.indexOf(rest[0], 1);
        if (end > 0) label = rest.slice(1, end);
      }
    }
  }
  let text;
  try {
    text = new TextDecoder(label, {fatal: true}).decode(data);
  } catch (error) {
    return answer({refusal: "the text is not in its encoding " + label});
  }
  const document = new DOMParser().parseFromString(text, "application/xml");
  const failure = document.getElementsByTagName("parsererror")[0];
  if (failure) {
    const reason = failure.getElementsByTagName("div")[0] || failure;
    return answer({refusal: reason.textContent.trim()});
  }
  if (document.doctype) return answer({refusal: "a document type declaration, which puzzles do not use"});
  // Each element's own text, and where in it each child stands, so the text
  // is handed over once however deep the file.
  let nodes = 0;
  const tree = (element, depth) => {
    if (depth > maxDepth) throw new RangeError("elements nested more than " + maxDepth + " deep");
    nodes += 1 + element.attributes.length;
    if (nodes > maxNodes) {
      throw new RangeError("more elements and attributes than any puzzle file has (" + maxNodes + ")");
    }
    const children = [];
    let text = "";
    let bytes = 0;
    for (const node of element.childNodes) {
      if (node.nodeType === 1) {
        const child = tree(node, depth + 1);
        child.at = bytes;
        children.push(child);
      } else if (node.nodeType === 3 || node.nodeType === 4) {
        text += node.data;
        bytes += lengthBytesUTF8(node.data);
      }
    }
    return {name: element.tagName, attributes: Array.from(element.attributes, (a) => [a.name, a.value]),
            text: text, at: 0, children: children};
  };
  try {
    return answer({tree: tree(document.documentElement, 1)});
  } catch (error) {
    return answer({refusal: error.message});
  }
});
// clang-format on

XmlElement ElementOf(const Json &json) {
  XmlElement element;
  element.name = LocalName(json.at("name").get<std::string>());
  for (const Json &attribute : json.at("attributes"))
    element.attributes.emplace_back(LocalName(attribute.at(0).get<std::string>()),
                                    attribute.at(1).get<std::string>());
  element.text = json.at("text").get<std::string>();
  element.at = json.value("at", std::size_t{0});
  for (const Json &child : json.at("children")) element.children.push_back(ElementOf(child));
  return element;
}

}  // namespace

XmlElement ParseXml(const std::string &bytes) {
  const std::unique_ptr<char, decltype(&std::free)> answer(
      ParseXmlInBrowser(bytes.data(), static_cast<int>(bytes.size()), MaxXmlDepth,
                        static_cast<int>(MaxXmlNodes)),
      std::free);
  // The tree is as deep as the XML, which is at most 64; JSON adds two levels a step.
  const Json parsed = Json::parse(answer.get(), nullptr, false);
  if (parsed.is_discarded()) throw ImportError("not well-formed XML");
  if (parsed.contains("refusal"))
    throw ImportError("not well-formed XML: " + parsed["refusal"].get<std::string>());
  return ElementOf(parsed.at("tree"));
}

}  // namespace maker
