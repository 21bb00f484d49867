#include "services/localisation/LocalisationSerializers.h"

#include <fmt/ranges.h>

#include "engine/base/DataError.h"
#include "engine/base/EnumName.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "services/configuration/XmlReader.h"
#include "services/configuration/XmlWriter.h"

namespace Pellimore::Localisation {
namespace {

// Lets indented documents, such as those written with the settings below, be read as a plain
// sequence of elements.
const XmlReaderSettings ReaderSettings{.ignoresWhiteSpace = true};
const XmlWriterSettings WriterSettings{.indent = "  "};

std::string ReadTextElement(XmlReader& reader, std::string_view name) {
    reader.ReadStartElement(name);
    std::string text = reader.ReadText();
    reader.ReadEndElement();
    return text;
}

// Takes an enumerator's name or its number, so "English" and "10" both give English.
SystemLanguage ReadLanguage(const std::string& text) {
    if (const auto value = ValueOfName(EnumeratorsOf<SystemLanguage>(), text)) return SystemLanguage(*value);
    const auto number = Strings::ParseNumber<int>(text);
    // Comparing with to_string admits only the plain decimal form: "10" passes, "010" does not.
    // The range runs from 0 to Unknown, which is 43, so the cast always yields a declared
    // enumerator.
    if (number && text == std::to_string(*number) && *number >= 0 &&
        *number <= static_cast<int>(SystemLanguage::Unknown)) {
        return SystemLanguage(*number);
    }
    throw DataError("\"{}\" is not a system language", text);
}

// Turns the false of a failed write into an exception, since Serialize returns nothing that could
// report it.
void WriteFile(const std::filesystem::path& path, std::string_view document) {
    if (!Files::WriteAtomically(path, document)) throw std::runtime_error("Cannot write " + path.string());
}

LocaleDefinition ReadLocale(XmlReader& reader) {
    reader.ReadStartElement("Item");
    LocaleDefinition locale;
    locale.UniqueIdentifier = ReadTextElement(reader, "UniqueIdentifier");
    locale.SystemLanguage = ReadLanguage(ReadTextElement(reader, "SystemLanguage"));
    locale.LanguageString = ReadTextElement(reader, "LanguageString");
    locale.Locales = Strings::Split(ReadTextElement(reader, "Locales"), ',');
    reader.ReadEndElement();
    return locale;
}

std::string RequireKey(const XmlReader& reader, std::string_view element) {
    const auto key = reader.GetAttribute("Key");
    // Only a missing attribute is an error; an empty Key is returned as it is.
    if (!key) throw DataError("{} without a Key", element);
    return *key;
}

StringItemDefinition ReadStringItem(XmlReader& reader) {
    // The key has to be read while the reader still stands on the start tag, because the next call
    // moves past it and its attributes.
    StringItemDefinition item{RequireKey(reader, "Item"), {}};
    reader.ReadStartElement("Item");
    while (reader.IsStartElement("Locale")) {
        const std::string language = RequireKey(reader, "Locale");
        item.Translations[language] = ReadTextElement(reader, "Locale");
    }
    reader.ReadEndElement();
    return item;
}

void WriteTextElement(XmlWriter& writer, const std::string& name, const std::string& text) {
    writer.WriteStartElement(name);
    writer.WriteText(text);
    writer.WriteEndElement();
}

}  // namespace

std::vector<LocaleDefinition> LocaleSerializer::Deserialize(std::string_view document) {
    XmlReader reader(document, ReaderSettings);
    std::vector<LocaleDefinition> locales;
    reader.ReadStartElement("Items");
    while (reader.IsStartElement("Item")) locales.push_back(ReadLocale(reader));
    // The loop ends at the first thing that is not an Item. Requiring the end tag here makes a
    // foreign element an error instead of silently cutting the list short.
    reader.ReadEndElement();
    return locales;
}

std::string LocaleSerializer::ToDocument(const std::vector<LocaleDefinition>& items) {
    XmlWriter writer(WriterSettings);
    writer.WriteStartElement("Items");
    for (const LocaleDefinition& locale : items) {
        writer.WriteStartElement("Item");
        WriteTextElement(writer, "UniqueIdentifier", locale.UniqueIdentifier);
        // Written by name, which ReadLanguage tries first, so a saved document does not depend on
        // the enumeration's numbering.
        WriteTextElement(writer, "SystemLanguage", EnumName(locale.SystemLanguage));
        WriteTextElement(writer, "LanguageString", locale.LanguageString);
        WriteTextElement(writer, "Locales", fmt::format("{}", fmt::join(locale.Locales, ",")));
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return writer.Document();
}

void LocaleSerializer::Serialize(const std::vector<LocaleDefinition>& items, const std::filesystem::path& path) {
    WriteFile(path, ToDocument(items));
}

std::map<std::string, StringItemDefinition> StringItemSerializer::Deserialize(std::string_view document) {
    XmlReader reader(document, ReaderSettings);
    std::map<std::string, StringItemDefinition> items;
    reader.ReadStartElement("Items");
    while (reader.IsStartElement("Item")) {
        StringItemDefinition item = ReadStringItem(reader);
        // std::move is only a cast here. The fields are moved inside the assignment, after
        // item.Key has picked the entry, so the key is still whole when it is used.
        items[item.Key] = std::move(item);
    }
    reader.ReadEndElement();
    return items;
}

std::string StringItemSerializer::ToDocument(const std::map<std::string, StringItemDefinition>& items) {
    XmlWriter writer(WriterSettings);
    writer.WriteStartElement("Items");
    // The maps are walked in sorted order, so equal data gives equal text, whatever order the
    // items were read in. The Key attribute comes from the map's key, not from item.Key.
    for (const auto& [key, item] : items) {
        writer.WriteStartElement("Item");
        writer.WriteAttribute("Key", key);
        for (const auto& [language, text] : item.Translations) {
            // WriteTextElement does not fit, because the attribute must come between the start tag
            // and the text.
            writer.WriteStartElement("Locale");
            writer.WriteAttribute("Key", language);
            writer.WriteText(text);
            writer.WriteEndElement();
        }
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return writer.Document();
}

void StringItemSerializer::Serialize(const std::map<std::string, StringItemDefinition>& items,
                                     const std::filesystem::path& path) {
    WriteFile(path, ToDocument(items));
}

}  // namespace Pellimore::Localisation
