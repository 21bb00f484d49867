#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct XmlReaderSettings {
    /// Whether text that is only white space is passed over. Comments always are.
    bool ignoresWhiteSpace = true;
};

/// Walks a document from front to back. An empty element is a start followed by an end, however it was written.
/// What is not well-formed, or not what the caller expects, throws `DataError`.
class XmlReader {
public:
    XmlReader(std::string_view document, const XmlReaderSettings& settings);

    bool IsStartElement(std::string_view name) const;
    bool IsEmptyElement() const;
    /// Of the element whose start it stands on.
    std::optional<std::string> GetAttribute(const std::string& name) const;

    void ReadStartElement(std::string_view name);
    /// Up to the next start or end.
    std::string ReadText();
    void ReadEndElement();
    /// Passes the element whose start it stands on, with all that is in it.
    void Skip();
    /// Moves on by one node, into elements as well as past them. False once it has reached the end of the document.
    bool Read();

private:
    class Flattener;

    struct Node {
        enum class Kind { Start, Text, End, EndOfDocument };

        Kind kind = Kind::EndOfDocument;
        std::string text;  ///< Of a start, the element's name.
        std::map<std::string, std::string> attributes;
    };

    const Node& Peek(std::size_t ahead = 0) const;

    std::vector<Node> nodes;  ///< The last is the end of the document.
    std::size_t position = 0;
};
