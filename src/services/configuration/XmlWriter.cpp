/*
 * Builds a pugixml tree as the calls come in and turns it into text in Document. The node `open`
 * is where attributes, text and child elements go, so each start must be paired with an end.
 */
#include "services/configuration/XmlWriter.h"

#include <sstream>

#include <pugixml.hpp>

struct XmlWriter::Tree {
    pugi::xml_document document;
    // Has to be declared after the document, from which it is initialised.
    pugi::xml_node open = document.root();
};

XmlWriter::XmlWriter(XmlWriterSettings settings) : settings(std::move(settings)), tree(std::make_unique<Tree>()) {}

// Defined here because the unique_ptr needs the complete Tree to delete it.
XmlWriter::~XmlWriter() = default;

void XmlWriter::WriteStartElement(const std::string& name) { tree->open = tree->open.append_child(name.c_str()); }

void XmlWriter::WriteAttribute(const std::string& name, const std::string& value) {
    tree->open.append_attribute(name.c_str()).set_value(value.c_str());
}

void XmlWriter::WriteText(const std::string& text) {
    // An empty text node would count as content and keep the element from closing itself.
    if (!text.empty()) tree->open.append_child(pugi::node_pcdata).set_value(text.c_str());
}

void XmlWriter::WriteEndElement() { tree->open = tree->open.parent(); }

std::string XmlWriter::Document() const {
    std::ostringstream text;
    tree->document.save(text, settings.indent.c_str());
    return text.str();
}
