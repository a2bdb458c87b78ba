// One value of a content file: a text, a list or a map, with the file and line that it came from.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

class Content;

/// A fault in the content. Its text begins with the file and line, where they are known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The end of a message about a refused word: ` (did you mean "xpValue"?)`, or else the valid choices.
std::string suggestion(std::string_view word, const std::vector<std::string>& choices);

class Node {
public:
    enum class Kind { Empty, Scalar, List, Map };
    struct Entry;

    /// Reads YAML. A scalar tagged `!file` stands for the text of that file of `content`.
    static Node parse(const std::string& yaml, const std::string& fileName, const Content* content = nullptr);
    static Node scalar(std::string text);
    /// A scalar whose complaints point where this node's do.
    Node withText(std::string text) const;

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isScalar() const { return kind_ == Kind::Scalar; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    // Each reader fails when the node is of another kind. An empty node reads as an empty text, list or map.

    const std::string& text() const;
    float number() const;
    int integer() const;
    bool flag() const;
    const std::vector<Node>& items() const;
    const std::vector<Entry>& entries() const;

    /// The value under a key of this map, or null.
    const Node* find(std::string_view key) const;
    /// The value under a key that must be there.
    const Node& at(std::string_view key) const;
    /// Fails on the first key of this map that is not among `keys`.
    void allowKeys(const std::vector<std::string>& keys) const;

    /// "level1.yaml:41"
    std::string place() const;
    /// Where line `index` (from 0) of this scalar's text stands: its own line for a text read from a file with
    /// `!file` or written as a block, else the line of the value.
    std::string placeOfLine(std::size_t index) const;
    /// Throws a `ContentError` that begins with the place.
    [[noreturn]] void fail(const std::string& message) const;

    /// Lays another node over this one: maps merge key by key, `key+` appends to a list, all else is replaced.
    void merge(const Node& over);

private:
    friend class NodeParser;
    friend class Inheritance;

    /// The value under a key, added if it is missing.
    Node& slot(std::string_view key);
    void becomeEmpty(Kind kind, const Node& origin);

    Kind kind_ = Kind::Empty;
    int line_ = 0;
    /// The line on which a scalar's text begins when each of its lines stands on a line of `file_`; else 0.
    int textLine_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string text_;
    std::vector<Node> items_;
    std::vector<Entry> entries_;
};

struct Node::Entry {
    std::string key;
    Node value;
};

} // namespace korvanth
