#pragma once

#include <memory>
#include <string>

struct XmlWriterSettings {
    std::string indent;  ///< For each level. Lines end with a line feed.
};

/// Writes a UTF-8 document from front to back. An element with nothing in it closes itself.
class XmlWriter {
public:
    explicit XmlWriter(XmlWriterSettings settings);
    ~XmlWriter();

    void WriteStartElement(const std::string& name);
    void WriteAttribute(const std::string& name, const std::string& value);
    void WriteText(const std::string& text);
    void WriteEndElement();

    std::string Document() const;

private:
    struct Tree;

    XmlWriterSettings settings;
    std::unique_ptr<Tree> tree;
};
