// The XML tree from XmlLite, the XML reader every Windows since Vista
// carries. MinGW ships its header but no import library, so the one entry
// point is looked up in the system's DLL.
#include <objidl.h>
#include <shlwapi.h>
#include <windows.h>
#include <xmllite.h>

#include <memory>

#include "maker/formats/import.h"
#include "maker/formats/xml_tree.h"

namespace maker {
namespace {

template <typename Interface>
struct Releaser {
  void operator()(Interface *object) const {
    if (object) object->Release();
  }
};
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, Releaser<Interface>>;

std::string Utf8(const WCHAR *text, UINT length) {
  if (length == 0) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(), size, nullptr,
                      nullptr);
  return utf8;
}

std::string Hex(HRESULT result) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (int shift = 28; shift >= 0; shift -= 4)
    hex += kDigits[(static_cast<unsigned long>(result) >> shift) & 0xF];
  return hex;
}

// XmlLite's own code for a document type declaration it was told to refuse.
constexpr HRESULT kDtdProhibited = static_cast<HRESULT>(0xC00CEE4FL);
constexpr const char *kDoctypeRefusal = "a document type declaration, which puzzles do not use";

using CreateXmlReaderFunction = HRESULT(WINAPI *)(REFIID, void **, IMalloc *);

ComPtr<IXmlReader> CreateReader() {
  HMODULE library = LoadLibraryW(L"xmllite.dll");
  if (!library) throw ImportError("Windows has no XmlLite (xmllite.dll) to read XML with");
  const auto create = reinterpret_cast<CreateXmlReaderFunction>(
      reinterpret_cast<void *>(GetProcAddress(library, "CreateXmlReader")));
  IXmlReader *reader = nullptr;
  if (!create || FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void **>(&reader), nullptr)))
    throw ImportError("XmlLite could not make an XML reader");
  return ComPtr<IXmlReader>(reader);
}

class TreeBuilder {
 public:
  explicit TreeBuilder(IXmlReader &reader) : reader_(reader) {}

  // E_FAIL for a refused file, with the reason set.
  HRESULT Node(XmlNodeType type) {
    switch (type) {
      case XmlNodeType_Element:
        return Begin();
      case XmlNodeType_EndElement:
        tree.End();
        return S_OK;
      case XmlNodeType_Text:
      case XmlNodeType_CDATA:
      case XmlNodeType_Whitespace:
        tree.Text(Value());
        return S_OK;
      default:
        return S_OK;
    }
  }

  XmlTreeBuilder tree;
  std::string refusal;

 private:
  HRESULT Begin() {
    const bool empty = reader_.IsEmptyElement();
    bool taken = tree.Begin(LocalName());
    for (HRESULT more = reader_.MoveToFirstAttribute(); taken && more == S_OK;
         more = reader_.MoveToNextAttribute())
      taken = tree.Attribute(LocalName(), Value());
    reader_.MoveToElement();
    if (!taken) {
      refusal = tree.Refusal();
      return E_FAIL;
    }
    // An empty element has no end of its own to report.
    if (empty) tree.End();
    return S_OK;
  }

  std::string LocalName() {
    const WCHAR *name = nullptr;
    UINT length = 0;
    reader_.GetLocalName(&name, &length);
    return Utf8(name, length);
  }

  std::string Value() {
    const WCHAR *value = nullptr;
    UINT length = 0;
    reader_.GetValue(&value, &length);
    return Utf8(value, length);
  }

  IXmlReader &reader_;
};

}  // namespace

XmlElement ParseXml(const std::string &bytes) {
  ComPtr<IStream> stream(SHCreateMemStream(reinterpret_cast<const BYTE *>(bytes.data()),
                                           static_cast<UINT>(bytes.size())));
  if (!stream) throw ImportError("out of memory for the XML reader");
  const ComPtr<IXmlReader> reader = CreateReader();
  reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
  if (FAILED(reader->SetInput(stream.get()))) throw ImportError("XmlLite refused the input");
  TreeBuilder builder(*reader);
  XmlNodeType type = XmlNodeType_None;
  HRESULT result = S_OK;
  while ((result = reader->Read(&type)) == S_OK) {
    if (type == XmlNodeType_DocumentType) {
      builder.refusal = kDoctypeRefusal;
      result = E_FAIL;
    }
    if (SUCCEEDED(result)) result = builder.Node(type);
    if (FAILED(result)) break;
  }
  if (SUCCEEDED(result) && !builder.tree.Empty()) return builder.tree.Take();
  if (result == kDtdProhibited) builder.refusal = kDoctypeRefusal;
  UINT line = 0;
  reader->GetLineNumber(&line);
  const std::string reason = !builder.refusal.empty() ? builder.refusal
                             : builder.tree.Empty() && SUCCEEDED(result)
                                 ? "no element"
                                 : "XmlLite error 0x" + Hex(result);
  throw ImportError("not well-formed XML at line " + std::to_string(line) + ": " + reason);
}

}  // namespace maker
