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
    NodeParser(const std::string& fileName, const Content* content)
        : file_(std::make_shared<const std::string>(fileName)), content_(content) {}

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
        if (tag == "!file")
            node.text_ = includedText(node);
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

    std::string includedText(const Node& name) const {
        const std::optional<std::string> path = content_ ? content_->find(name.text_) : std::nullopt;
        if (!path)
            name.fail(fmt::format("there is no file \"{}\"", name.text_));
        return files::read(*path);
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
        // A complaint about a key is raised on its value, so the value points at the key's line.
        node.line_ = map.key->line_;
        map.node.entries_.push_back({std::move(map.key->text_), std::move(node)});
        map.key.reset();
    }

    std::shared_ptr<const std::string> file_;
    const Content* content_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchors_;
    Node result_;
};

Node Node::parse(const std::string& yaml, const std::string& fileName, const Content* content) {
    std::istringstream stream(yaml);
    NodeParser handler(fileName, content);
    try {
        YAML::Parser(stream).HandleNextDocument(handler);
    } catch (const YAML::Exception& fault) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, fault.mark.line + 1, fault.msg));
    }
    return handler.takeResult();
}

} // namespace korvanth
