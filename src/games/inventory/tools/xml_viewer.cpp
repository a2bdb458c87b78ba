/*
 * Parses an XML resource into a list of entries and shows one of them at a time beside the raw
 * text. LoadFile swaps the new list in after the whole document has been read, and paging goes
 * through turnTo, which keeps the index inside the list.
 */
#include "games/inventory/tools/xml_viewer.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/text.h"
#include "games/inventory/xml.h"

namespace korvanth {

void TEST_XMLLoader::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, id, name, effect, page, file);
    KORVANTH_OPERATIONS(schema, &TEST_XMLLoader::Next, &TEST_XMLLoader::Prev);
}

void TEST_XMLLoader::LoadFile(const std::string& fileName) {
    const std::string text = xml::readResource(fileName);
    const XmlElement root = XmlElement::parse(text, "Root");
    std::vector<Node> entries;
    for (const XmlElement& entry : root.children)
        entries.push_back({parseInt(entry.attribute("ID")), entry.childText(0), entry.childText(1)});
    nodes_ = std::move(entries);
    showText(file, text);
    turnTo(currIndex_);
}

void TEST_XMLLoader::ShowNode(const Node& node) {
    showNumber(id, node.id);
    showText(name, node.name);
    showText(effect, node.effect);
    showText(page, fmt::format("{0}/{1}", currIndex_ + 1, nodes_.size()));
}

// An empty list leaves the labels and the index alone. With three entries the index stays within 0
// to 2, so Next on the last one shows 3/3 again.
void TEST_XMLLoader::turnTo(int index) {
    if (nodes_.empty())
        return;
    currIndex_ = std::clamp(index, 0, static_cast<int>(nodes_.size()) - 1);
    ShowNode(nodes_[static_cast<std::size_t>(currIndex_)]);
}

} // namespace korvanth
