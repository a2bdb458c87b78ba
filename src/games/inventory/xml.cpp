/*
 * Converts between XML text and plain XmlElement trees, with pugixml doing the parsing and
 * writing. Both parse and appendToRoot go through load, which refuses malformed, many-rooted or
 * too deeply nested text before anything recursive touches it. After that, read copies a document
 * into values that no longer depend on pugixml, and append does the reverse for one element. The
 * remaining helpers check names, escape text and read flags for callers that handle XML as
 * strings.
 */
#include "games/inventory/xml.h"

#include "engine/content/content.h"
#include "engine/system/files.h"
#include "engine/system/text.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace korvanth {
namespace {

/// No document of ours comes near this. Reading is recursive, and writing a document back indented takes room that
/// grows with the square of its depth.
constexpr int maxDepth = 64;

struct CodeRange {
    char32_t first;
    char32_t last;
};

// The name characters of XML 1.0.
constexpr CodeRange nameStarts[] = {{':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},
                                    {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
                                    {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
                                    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
// Allowed from the second character on, in addition to the ranges of nameStarts.
constexpr CodeRange nameFollowers[] = {{'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};

// Both ends of a range belong to it.
bool isAmong(wchar_t character, std::span<const CodeRange> ranges) {
    const auto code = static_cast<char32_t>(character);
    return std::ranges::any_of(ranges, [code](CodeRange range) { return range.first <= code && code <= range.last; });
}

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

/// Stops at the first element deeper than `maxDepth`, without recursion of its own.
struct DepthCheck : pugi::xml_tree_walker {
    // Returning false ends the walk and makes traverse report failure. The root element has depth
    // 0, so 65 nested elements pass and a 66th is refused. Text and comments are not measured.
    bool for_each(pugi::xml_node& node) override { return !isElement(node) || depth() <= maxDepth; }
};

pugi::xml_document load(const std::string& text) {
    pugi::xml_document document;
    // parse_full also keeps comments, processing instructions, the declaration and the doctype, so
    // that appendToRoot can write them back.
    if (const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_full); !result)
        throw std::runtime_error(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    // The parser itself accepts several elements at the top level. It does refuse a text without
    // any, so after this test there is exactly one root.
    if (std::count_if(document.begin(), document.end(), isElement) > 1)
        throw std::runtime_error("malformed XML: more than one root element");
    if (DepthCheck check; !document.traverse(check))
        throw std::runtime_error("malformed XML: elements are nested too deeply");
    return document;
}

/// Only for a document that `load` has checked.
XmlElement read(pugi::xml_node node) {
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    // Texts are joined in document order: for an element a that holds x, then an element b with y,
    // then z, the text of a is xyz and that of b is y. Comments and other kinds of node add
    // nothing.
    for (const pugi::xml_node child : node.children())
        if (isElement(child))
            element.text += element.children.emplace_back(read(child)).text;
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            element.text += child.value();
    return element;
}

void append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [key, value] : element.attributes)
        node.append_attribute(key.c_str()) = value.c_str();
    for (const XmlElement& child : element.children)
        append(node, child);
    // The text of an element with children already contains theirs, so writing it too would repeat
    // it. Only an element without children gets its text written.
    if (element.children.empty() && !element.text.empty())
        node.text() = element.text.c_str();
}

} // namespace

XmlElement XmlElement::parse(const std::string& document, std::string_view rootName) {
    // The loaded document is a temporary that lives until read has returned, and read copies all
    // the strings out of it.
    XmlElement root = read(load(document).document_element());
    if (!rootName.empty() && root.name != rootName)
        throw std::runtime_error(fmt::format("the root element is <{}>, not <{}>", root.name, rootName));
    return root;
}

// The first attribute of that name wins. A missing one throws, so an empty result means that the
// attribute is present and empty.
const std::string& XmlElement::attribute(std::string_view key) const {
    for (const auto& [candidate, value] : attributes)
        if (candidate == key)
            return value;
    throw std::runtime_error(fmt::format("<{}> has no attribute {}", name, key));
}

const std::string& XmlElement::childText(std::size_t position) const {
    // The message counts from 1: asking for position 2 of an element with two children reports
    // that at least 3 are needed.
    if (position >= children.size())
        throw std::runtime_error(fmt::format("<{}> needs at least {} child elements", name, position + 1));
    return children[position].text;
}

std::string xml::appendToRoot(const std::string& document, const XmlElement& element) {
    const pugi::xml_document loaded = load(document);
    // Nodes are handles into the document's tree, so this changes the tree although the variable
    // is const.
    append(loaded.document_element(), element);
    std::ostringstream text;
    // Writes the whole document anew, with two spaces per level, so the spacing of the input is
    // not kept. pugixml puts a declaration in front if the document has none.
    loaded.save(text, "  ");
    return text.str();
}

bool xml::isName(std::string_view name) {
    const std::wstring characters = pugi::as_wide(std::string(name));
    const auto mayFollow = [](wchar_t next) { return isAmong(next, nameStarts) || isAmong(next, nameFollowers); };
    // The test for emptiness guards front(). A name like a-1 passes, while 1a and -a fail at their
    // first character.
    return !characters.empty() && isAmong(characters.front(), nameStarts) && std::ranges::all_of(characters, mayFollow);
}

std::string xml::escape(std::string_view text) {
    // The ampersand must come first. Later on, it would also replace the ampersands of the
    // entities that the other steps have just put in.
    constexpr std::pair<const char*, const char*> entities[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};
    std::string escaped(text);
    for (const auto& [character, entity] : entities)
        escaped = replaceAll(escaped, character, entity);
    return escaped;
}

bool xml::parseFlag(std::string_view text) {
    // Blanks around the word and its case do not matter, but other spellings such as 1 or an empty
    // text throw.
    const std::string word = toLower(trim(text));
    if (word != "true" && word != "false")
        throw std::runtime_error(fmt::format("\"{}\" is neither true nor false", text));
    return word == "true";
}

std::string xml::readResource(const std::string& name) {
    return files::read(Content::current().locate(Node::scalar(name), "resources", ".xml"));
}

} // namespace korvanth
