// The XML tree from expat, the parser of the native build.
#include <expat.h>

#include <memory>

#include "maker/formats/import.h"
#include "maker/formats/xml_tree.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

struct Builder {
  XML_Parser parser;
  XmlTreeBuilder tree;
  std::string refusal;

  void Refuse(std::string reason) {
    if (refusal.empty()) refusal = std::move(reason);
    XML_StopParser(parser, XML_FALSE);
  }
};

void OnStart(void *data, const XML_Char *name, const XML_Char **attributes) {
  auto &builder = *static_cast<Builder *>(data);
  bool taken = builder.tree.Begin(name);
  for (const XML_Char **attribute = attributes; taken && *attribute; attribute += 2)
    taken = builder.tree.Attribute(attribute[0], attribute[1]);
  if (!taken) builder.Refuse(builder.tree.Refusal());
}

void OnEnd(void *data, const XML_Char *) { static_cast<Builder *>(data)->tree.End(); }

void OnText(void *data, const XML_Char *text, int length) {
  static_cast<Builder *>(data)->tree.Text({text, static_cast<std::size_t>(length)});
}

void OnDoctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int) {
  static_cast<Builder *>(data)->Refuse("a document type declaration, which puzzles do not use");
}

// Windows' own XmlLite reads files declared in windows-1252, which Windows
// tools write; expat learns the code page from the maker's table of it.
int OnUnknownEncoding(void *, const XML_Char *name, XML_Encoding *encoding) {
  if (ToLower(name) != "windows-1252") return XML_STATUS_ERROR;
  for (int byte = 0; byte < 256; ++byte)
    encoding->map[byte] = static_cast<int>(
        DecodeUtf8(Windows1252ToUtf8(std::string(1, static_cast<char>(byte))))->front());
  encoding->data = nullptr;
  encoding->convert = nullptr;
  encoding->release = nullptr;
  return XML_STATUS_OK;
}

}  // namespace

XmlElement ParseXml(const std::string &bytes) {
  const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                       XML_ParserFree);
  if (!parser) throw ImportError("out of memory for the XML parser");
  Builder builder{parser.get(), {}, {}};
  XML_SetUserData(parser.get(), &builder);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser.get(), OnText);
  XML_SetStartDoctypeDeclHandler(parser.get(), OnDoctype);
  XML_SetUnknownEncodingHandler(parser.get(), OnUnknownEncoding, nullptr);
  const auto status =
      XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
  if (status == XML_STATUS_OK) return builder.tree.Take();
  const std::string line = std::to_string(XML_GetCurrentLineNumber(parser.get()));
  const std::string reason =
      builder.refusal.empty() ? XML_ErrorString(XML_GetErrorCode(parser.get())) : builder.refusal;
  throw ImportError("not well-formed XML at line " + line + ": " + reason);
}

}  // namespace maker
