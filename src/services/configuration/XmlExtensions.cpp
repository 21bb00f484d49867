/*
 * Writes and reads simple XML elements, and stores key and value pairs as `Meta` elements. The
 * readers move the shared `XmlReader` past what they consume, so the order of calls must follow
 * the document.
 */
#include "services/configuration/XmlExtensions.h"

#include "engine/base/DataError.h"

namespace XmlExtensions {

void WriteElement(XmlWriter& writer, const std::string& name, const std::function<void()>& content,
                  const std::vector<Attribute>& attributes) {
    writer.WriteStartElement(name);
    // Attributes belong to the start tag, so they are written before the content. An empty
    // `content` function gives an element with nothing inside.
    for (const Attribute& attribute : attributes) writer.WriteAttribute(attribute.Key, attribute.Value);
    if (content) content();
    writer.WriteEndElement();
}

void WriteElement(XmlWriter& writer, const std::string& name, const std::string& text) {
    WriteElement(writer, name, [&] { writer.WriteText(text); });
}

std::string ReadElement(XmlReader& reader, std::string_view name) {
    // An element of the self-closing form has no end tag to read, so it is skipped whole.
    if (reader.IsEmptyElement()) {
        reader.Skip();
        return "";
    }
    reader.ReadStartElement(name);
    std::string text = reader.ReadText();
    reader.ReadEndElement();
    return text;
}

void WriteMeta(XmlWriter& writer, const IReadOnlyDataStore& store) {
    for (const auto& [key, value] : store.Items())
        WriteElement(writer, "Meta", nullptr, {{"Key", key}, {"Value", value}});
}

void ReadMeta(XmlReader& reader, IDataStore& store) {
    // `Skip` moves past the current element after its attributes are read. The loop ends at the
    // first other element or end tag.
    for (; reader.IsStartElement("Meta"); reader.Skip()) {
        const std::optional<std::string> key = reader.GetAttribute("Key");
        const std::optional<std::string> value = reader.GetAttribute("Value");
        // An attribute that is present but empty passes. Entries before the bad one have already
        // been set in `store`.
        if (!key || !value) throw DataError("a Meta element needs both a Key and a Value");
        store.Set(*key, *value);
    }
}

}  // namespace XmlExtensions
