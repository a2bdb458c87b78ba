/*
 * Holds the reading, fault reporting and merging of content values. The readers check the kind
 * first and raise any complaint through `fail`, which puts the node's file and line in front.
 * Changes go through `slot`, `becomeEmpty` and `merge`, which carry the origin along so that later
 * faults still point at the right line. An empty node passes as an empty text, list or map, so
 * callers need no special case for a missing value.
 */
#include "engine/content/node.h"

#include "engine/system/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace korvanth {
namespace {

constexpr std::size_t mostChoicesShown = 40;

// Counts the insertions, deletions and replacements that turn one word into the other, keeping a
// single row of the table. "ab" against "b" starts with the row 0 1, goes to 1 1 and ends with 2
// 1, so the distance is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        // `diagonal` holds the value that the previous row had one column to the left, which the
        // row itself has already overwritten.
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j <= b.size(); ++j)
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (letter != b[j - 1])}));
    }
    return row.back();
}

} // namespace

std::string suggestion(std::string_view word, const std::vector<std::string>& choices) {
    if (choices.empty())
        return " (there are none)";
    const std::string lowered = toLower(word);
    const auto gap = [&lowered](const std::string& choice) { return editDistance(lowered, toLower(choice)); };
    const auto nearest = std::min_element(choices.begin(), choices.end(),
                                          [&gap](const auto& a, const auto& b) { return gap(a) < gap(b); });
    // Longer words may be further off: 4 letters allow a distance of 1, 10 letters allow 3. Case
    // does not count, and the first of equally near choices wins.
    if (gap(*nearest) <= 1 + word.size() / 5)
        return fmt::format(" (did you mean \"{}\"?)", *nearest);
    std::string listed = choices.front();
    for (std::size_t i = 1; i < std::min(choices.size(), mostChoicesShown); ++i)
        listed += ", " + choices[i];
    return fmt::format(" (choose from {}{})", listed, choices.size() > mostChoicesShown ? ", ..." : "");
}

Node Node::scalar(std::string text) {
    return Node().withText(std::move(text));
}

Node Node::withText(std::string text) const {
    Node node;
    node.becomeEmpty(Kind::Scalar, *this);
    node.text_ = std::move(text);
    return node;
}

const std::string& Node::text() const {
    if (isList() || isMap())
        fail("expected a single value");
    return text_;
}

float Node::number() const {
    if (const std::optional<float> value = tryParseFloat(text()))
        return *value;
    fail(fmt::format("expected a number, not \"{}\"", text_));
}

int Node::integer() const {
    if (const std::optional<int> value = tryParseInt(text()))
        return *value;
    fail(fmt::format("expected a whole number, not \"{}\"", text_));
}

bool Node::flag() const {
    // `text()` runs first and refuses lists and maps, so `text_` can be read directly afterwards.
    // An empty node fails here, as does "True".
    if (text() != "true" && text_ != "false")
        fail(fmt::format("expected true or false, not \"{}\"", text_));
    return text_ == "true";
}

const std::vector<Node>& Node::items() const {
    if (!isList() && !isEmpty())
        fail("expected a list");
    return items_;
}

const std::vector<Node::Entry>& Node::entries() const {
    if (!isMap() && !isEmpty())
        fail("expected a map");
    return entries_;
}

// Fails on a scalar or a list. The pointer goes stale once an entry is added to or erased from
// this map.
const Node* Node::find(std::string_view key) const {
    for (const Entry& entry : entries())
        if (entry.key == key)
            return &entry.value;
    return nullptr;
}

const Node& Node::at(std::string_view key) const {
    if (const Node* value = find(key))
        return *value;
    fail(fmt::format("\"{}\" is missing", key));
}

void Node::allowKeys(const std::vector<std::string>& keys) const {
    for (const auto& [key, value] : entries())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            value.fail(fmt::format("unknown key \"{}\"{}", key, suggestion(key, keys)));
}

std::string Node::place() const {
    return file_ ? fmt::format("{}:{}", *file_, line_) : "";
}

std::string Node::placeOfLine(std::size_t index) const {
    if (!file_ || textLine_ == 0)
        return place();
    return fmt::format("{}:{}", *file_, textLine_ + static_cast<int>(index));
}

void Node::fail(const std::string& message) const {
    throw ContentError(file_ ? place() + ": " + message : message);
}

Node& Node::slot(std::string_view key) {
    if (const Node* known = find(key))
        return const_cast<Node&>(*known);
    // `find` has refused scalars and lists, so only an empty node changes its kind here. The new
    // value has no file or line until something is laid into it.
    kind_ = Kind::Map;
    return entries_.emplace_back(Entry{std::string(key)}).value;
}

// The contents are cleared before the origin is read, so `origin` must not be this node or a part
// of it.
void Node::becomeEmpty(Kind kind, const Node& origin) {
    *this = Node();
    kind_ = kind;
    file_ = origin.file_;
    line_ = origin.line_;
    textLine_ = origin.textLine_;
}

void Node::merge(const Node& over) {
    // An empty node counts as a replacement too, so a key written without a value clears what was
    // inherited.
    if (!over.isMap()) {
        *this = over;
        return;
    }
    if (!isMap())
        becomeEmpty(Kind::Map, over);
    for (const auto& [key, value] : over.entries_) {
        // A lone "+" is an ordinary key. With "tags+", [c] laid over tags [a, b] gives [a, b, c].
        if (key.size() < 2 || !key.ends_with('+')) {
            slot(key).merge(value);
            continue;
        }
        Node& list = slot(std::string_view(key).substr(0, key.size() - 1));
        // A missing value or one of another kind gives way to a new list.
        if (!list.isList())
            list.becomeEmpty(Kind::List, value);
        list.items_.insert(list.items_.end(), value.items().begin(), value.items().end());
    }
}

} // namespace korvanth
