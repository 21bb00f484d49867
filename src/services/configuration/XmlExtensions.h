#pragma once

#include <functional>

#include "services/configuration/XmlReader.h"
#include "services/configuration/XmlWriter.h"
#include "services/platform/DataStore.h"

/// The elements that the game's XML documents are made of.
namespace XmlExtensions {

inline const XmlWriterSettings WriterSettings{.indent = "  "};
inline const XmlReaderSettings ReaderSettings{.ignoresWhiteSpace = true};

struct Attribute {
    std::string Key;
    std::string Value;
};

/// `content`, when given, writes what the element holds.
void WriteElement(XmlWriter& writer, const std::string& name, const std::function<void()>& content,
                  const std::vector<Attribute>& attributes = {});
void WriteElement(XmlWriter& writer, const std::string& name, const std::string& text);
/// The element's text. Any empty element reads as empty, whatever its name.
std::string ReadElement(XmlReader& reader, std::string_view name);

/// One `<Meta Key="..." Value="..." />` for each entry.
void WriteMeta(XmlWriter& writer, const IReadOnlyDataStore& store);
/// Reads for as long as such elements follow each other. Throws `DataError` for one that lacks an attribute.
void ReadMeta(XmlReader& reader, IDataStore& store);

}  // namespace XmlExtensions
