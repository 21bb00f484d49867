/*
 * Parses the whole document with pugixml in the constructor and copies it into a flat list of
 * nodes, after which the tree is dropped. The reading methods then work on that list through one
 * shared position: the Peek-based questions leave it alone, and the reads move it forward.
 * Attributes have to be asked for before ReadStartElement, which steps off the node that holds
 * them.
 */
#include "services/configuration/XmlReader.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/DataError.h"

/// Lists a tree's nodes in reading order, without recursion: a document may be nested to any depth.
class XmlReader::Flattener : public pugi::xml_tree_walker {
public:
    explicit Flattener(std::vector<Node>& nodes) : nodes(nodes) {}

    bool for_each(pugi::xml_node& node) override {
        // pugixml announces no element's end, so ends are worked out from the depth, which is 0
        // for the root. In `<a><b/>t</a>`, the text has depth 1 while two elements are open, so b
        // gets its end before the text is added.
        CloseDownTo(depth());
        if (node.type() != pugi::node_element) {
            nodes.push_back({Node::Kind::Text, node.value()});
            return true;
        }
        nodes.push_back({Node::Kind::Start, node.name()});
        // When an attribute name is repeated, the last value stays.
        for (const pugi::xml_attribute& each : node.attributes()) nodes.back().attributes[each.name()] = each.value();
        ++openElements;
        return true;
    }

    bool end(pugi::xml_node&) override {
        CloseDownTo(0);
        nodes.push_back({Node::Kind::EndOfDocument});
        return true;
    }

private:
    void CloseDownTo(int level) {
        for (; openElements > level; --openElements) nodes.push_back({Node::Kind::End});
    }

    std::vector<Node>& nodes;
    int openElements = 0;
};

XmlReader::XmlReader(std::string_view document, const XmlReaderSettings& settings) {
    const unsigned options = pugi::parse_default | (settings.ignoresWhiteSpace ? 0 : pugi::parse_ws_pcdata);
    pugi::xml_document tree;
    // An input without any element also fails here, as pugixml demands a document element.
    const pugi::xml_parse_result result = tree.load_buffer(document.data(), document.size(), options);
    if (!result) throw DataError("the XML is not well-formed at byte {}: {}", result.offset, result.description());
    Flattener flattener(nodes);
    tree.traverse(flattener);
}

bool XmlReader::IsStartElement(std::string_view name) const {
    return Peek().kind == Node::Kind::Start && Peek().text == name;
}

bool XmlReader::IsEmptyElement() const { return Peek().kind == Node::Kind::Start && Peek(1).kind == Node::Kind::End; }

std::optional<std::string> XmlReader::GetAttribute(const std::string& name) const {
    const auto found = Peek().attributes.find(name);
    return found == Peek().attributes.end() ? std::nullopt : std::optional(found->second);
}

void XmlReader::ReadStartElement(std::string_view name) {
    // The throw comes before the move, so the reader still stands on the unexpected node.
    if (!IsStartElement(name)) throw DataError("expected the element '{}', but found '{}'", name, Peek().text);
    ++position;
}

std::string XmlReader::ReadText() {
    std::string text;
    // Text may come in several nodes, as around a CDATA section or a dropped comment: `a<!-- x
    // -->b` reads as "ab".
    for (; Peek().kind == Node::Kind::Text; ++position) text += Peek().text;
    return text;
}

void XmlReader::ReadEndElement() {
    if (Peek().kind != Node::Kind::End) throw DataError("expected an element's end, but found '{}'", Peek().text);
    ++position;
}

void XmlReader::Skip() {
    int depth = 0;
    // For `<a><b/></a>` the depth runs 1, 2, 1, 0. On a node that is no start, one pass is made
    // and just that node is skipped.
    do {
        if (Peek().kind == Node::Kind::Start) ++depth;
        if (Peek().kind == Node::Kind::End) --depth;
        ++position;
    } while (depth > 0);
}

bool XmlReader::Read() {
    if (Peek().kind == Node::Kind::EndOfDocument) return false;
    ++position;
    return Peek().kind != Node::Kind::EndOfDocument;
}

const XmlReader::Node& XmlReader::Peek(std::size_t ahead) const {
    // Looking past the end gives the last node, the end of the document, so callers need no bounds
    // check.
    return nodes[std::min(position + ahead, nodes.size() - 1)];
}
