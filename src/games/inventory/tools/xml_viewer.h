// Pages through the entries of a built-in XML document, beside the document's text.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Text;

class TEST_XMLLoader : public Component {
public:
    struct Node {
        int id = 0;
        std::string name;
        std::string effect;
    };

    Ref<Text> id, name, effect, page, file;

    void describe(Schema& schema) override;
    void start() override { LoadFile("Test_ItemData"); }

    /// A fault in the resource throws, and leaves what is shown.
    void LoadFile(const std::string& fileName);
    void ShowNode(const Node& node);
    void Next() { turnTo(currIndex_ + 1); }
    void Prev() { turnTo(currIndex_ - 1); }

private:
    void turnTo(int index);

    int currIndex_ = 0;
    std::vector<Node> nodes_;
};

} // namespace korvanth
