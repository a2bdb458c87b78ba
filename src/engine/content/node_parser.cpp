// Turns YAML text into nodes. It listens to the parser's events, which is several times faster than its own tree.
#include "engine/content/content.h"
#include "engine/system/files.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <sstream>

namespace korvanth {

class NodeParser : public YAML::EventHandler {
public:
    NodeParser(const std::string& yaml, const std::string& fileName, const Content* content)
        : yaml_(yaml), file_(std::make_shared<const std::string>(fileName)), content_(content) {}

    Node takeResult() { return std::move(result_); }

private:
    /// A list or map whose end has not come yet.
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(make(Node::Kind::Empty, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!anchors_.contains(anchor))
            make(Node::Kind::Empty, mark).fail("an alias cannot stand inside what it names");
        add(anchors_[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Node node = make(Node::Kind::Scalar, mark);
        node.text_ = text;
        node.textLine_ = textLine(mark, text);
        if (tag == "!file")
            include(node);
        add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({make(Node::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({make(Node::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

    Node make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node.kind_ = kind;
        node.file_ = file_;
        node.line_ = mark.line + 1;
        return node;
    }

    /// A block ("|" or ">") begins on the next line; a text of one line stands on its own; the lines of a quoted text
    /// with line breaks in it all stand on one line, so they have no line of their own.
    int textLine(const YAML::Mark& mark, const std::string& text) const {
        const std::size_t at = static_cast<std::size_t>(mark.pos);
        if (at < yaml_.size() && (yaml_[at] == '|' || yaml_[at] == '>'))
            return mark.line + 2;
        return text.find('\n') == std::string::npos ? mark.line + 1 : 0;
    }

    /// The node becomes the text of the named file, and points into that file.
    void include(Node& name) const {
        const std::optional<std::string> path = content_ ? content_->find(name.text_) : std::nullopt;
        if (!path)
            name.fail(fmt::format("there is no file \"{}\"", name.text_));
        name.text_ = files::read(*path);
        name.file_ = std::make_shared<const std::string>(content_->shownName(*path));
        name.line_ = name.textLine_ = 1;
    }

    void close() {
        Open finished = std::move(open_.back());
        open_.pop_back();
        add(std::move(finished.node), finished.anchor);
    }

    void add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor)
            anchors_[anchor] = node;
        if (open_.empty())
            result_ = std::move(node);
        else if (open_.back().node.isList())
            open_.back().node.items_.push_back(std::move(node));
        else
            addToMap(open_.back(), std::move(node));
    }

    static void addToMap(Open& map, Node node) {
        if (!map.key) {
            if (map.node.find(node.text()))
                node.fail(fmt::format("\"{}\" stands twice in one map", node.text_));
            map.key = std::move(node);
            return;
        }
        // A complaint about a key is raised on its value, so the value points at the key's line; a value that another
        // file holds keeps pointing there.
        if (node.file_ == map.key->file_)
            node.line_ = map.key->line_;
        map.node.entries_.push_back({std::move(map.key->text_), std::move(node)});
        map.key.reset();
    }

    const std::string& yaml_;
    std::shared_ptr<const std::string> file_;
    const Content* content_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchors_;
    Node result_;
};

Node Node::parse(const std::string& yaml, const std::string& fileName, const Content* content) {
    std::istringstream stream(yaml);
    NodeParser handler(yaml, fileName, content);
    try {
        YAML::Parser(stream).HandleNextDocument(handler);
    } catch (const YAML::Exception& fault) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, fault.mark.line + 1, fault.msg));
    }
    return handler.takeResult();
}

} // namespace korvanth
