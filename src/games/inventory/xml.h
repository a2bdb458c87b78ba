// XML as plain values: the elements of a document, with their attributes and inner texts.
// Whatever is malformed or missing throws std::runtime_error.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvanth {

struct XmlElement {
    std::string name;
    /// All the text inside, also that of elements further down.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The root element of a document. With a `rootName`, a root of any other name is refused.
    static XmlElement parse(const std::string& document, std::string_view rootName = {});

    const std::string& attribute(std::string_view key) const;
    /// The inner text of the child element at a position, counted from 0.
    const std::string& childText(std::size_t position) const;
};

namespace xml {

/// The document with one more element at the end of its root. All else that it holds stays.
std::string appendToRoot(const std::string& document, const XmlElement& element);
/// Whether an element or attribute may be called so.
bool isName(std::string_view name);
/// Safe between tags and between double quotes.
std::string escape(std::string_view text);
/// "true" or "false", in any case.
bool parseFlag(std::string_view text);
/// The text of a document that is built into the edition: `resources/NAME.xml` of its content.
std::string readResource(const std::string& name);

} // namespace xml
} // namespace korvanth
