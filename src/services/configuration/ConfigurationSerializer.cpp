/*
 * Turns a configuration document into a `DataStore` and back. Both directions handle the root
 * element here and leave the entries to `XmlExtensions`.
 */
#include "services/configuration/ConfigurationSerializer.h"

#include "engine/assets/ContentFiles.h"
#include "engine/platform/Files.h"
#include "services/configuration/XmlExtensions.h"

namespace {

constexpr const char* RootName = "Configuration";

}  // namespace

DataStore ConfigurationSerializer::LoadFromResources(const std::string& path) {
    // "Data/Config/AppConfig" becomes "resources/Data/Config/AppConfig.xml", so callers pass no
    // extension.
    const std::string file = "resources/" + path + ".xml";
    return ContentFiles::Get().Contains(file) ? Deserialize(ContentFiles::Get().Read(file)) : DataStore();
}

DataStore ConfigurationSerializer::Deserialize(std::string_view document) {
    XmlReader reader(document, XmlExtensions::ReaderSettings);
    DataStore store;
    if (!reader.IsStartElement(RootName)) return store;
    reader.ReadStartElement(RootName);
    XmlExtensions::ReadMeta(reader, store);
    // `ReadMeta` stops at the first thing that is not a `Meta` element, so the root's end has to
    // come next.
    reader.ReadEndElement();
    return store;
}

void ConfigurationSerializer::Serialize(const IReadOnlyDataStore& data, const std::filesystem::path& path) {
    // The document is built in memory first, so an exception while building it leaves the file
    // untouched.
    XmlWriter writer(XmlExtensions::WriterSettings);
    XmlExtensions::WriteElement(writer, RootName, [&] { XmlExtensions::WriteMeta(writer, data); });
    if (!Files::WriteAtomically(path, writer.Document())) throw std::runtime_error("Cannot write " + path.string());
}
