/*
 * Writes the inventory as an XML block at the end of a growing document, and restores it from the
 * last block there. Saving reads the document, appends the block to the text and writes the whole
 * back. Loading parses the document, turns each element into a record, fills in what the database
 * knows, and only then replaces the list. Both run inside a wrapper that notifies the player of an
 * exception and passes it on.
 */
#include "core/file_notice.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "games/inventory/item_data_controller.h"
#include "games/inventory/item_grid.h"
#include "games/inventory/xml.h"

namespace korvanth::InventorySystem {
namespace {

const std::string blockName = "inventory_items";

/// Each save adds a block to the document, so it grows; a hundred thousand stacks are far from this.
constexpr std::size_t maxDocumentSize = std::size_t{16} << 20;

std::string documentPath() {
    return Application::dataFolder() + "/test.xml";
}

files::Place document() {
    return Application::placeOf(documentPath());
}

// These texts promise that the inventory and the file are unchanged, so work given to
// toldIfFailing has to fail before it alters either.
constexpr std::string_view unreadableTitle = "背包存档无法读取";
constexpr std::string_view unreadableMessage = "背包的存档文件已损坏或无法打开，背包保持原样。原来的文件没有被改动。";
constexpr std::string_view unsavedTitle = "背包无法保存";
constexpr std::string_view unsavedMessage = "存档文件已损坏或无法写入，背包没有保存。原来的文件保持原样，没有被改动。";

/// A player in the window learns of the fault as well; the caller still gets it, to log and to end the operation.
template <typename Work>
auto toldIfFailing(Work work, std::string_view title, std::string_view message) {
    try {
        return work();
    } catch (const std::exception&) {
        FileNotice::tellOnce(documentPath(), title, message);
        throw;
    }
}

std::string readDocument() {
    return files::read(document(), maxDocumentSize);
}

// The order of the children is the format, since readStack takes them by position and not by name.
// A field added, moved or made conditional here needs the same change there.
XmlElement writeStack(const ItemData& stack) {
    XmlElement element{"item"};
    element.attributes = {{"dataID", fmt::format("{:04}", stack.dataID)}, {"id", fmt::format("{:04}", stack.id)}};
    const auto add = [&](const char* name, const auto& value) {
        element.children.push_back({name, fmt::format("{}", value)});
    };
    add("itemType", nameOf(stack.itemType));
    add("picName", stack.picName);
    add("repeatable", stack.repeatable ? "True" : "False");
    if (stack.repeatable) {
        add("num", stack.num);
        add("maxSum", stack.maxSum);
    }
    if (stack.itemType == ItemType::Equipment) {
        add("level", nameOf(stack.level));
        add("equipmentType", nameOf(stack.equipmentType));
    }
    return element;
}

ItemData readStack(const XmlElement& element) {
    std::size_t position = 0;
    // Each call moves on to the next child, so the reads below must keep their order. The level of
    // an equipment is child 3 when it is not repeatable, and child 5 when num and maxSum come
    // before it.
    const auto next = [&] { return element.childText(position++); };
    ItemData stack{.dataID = parseInt(element.attribute("dataID")), .id = parseInt(element.attribute("id"))};
    stack.itemType = EnumParse::ToItemType(next());
    stack.picName = next();
    Log::info("{} {} {} {}", stack.dataID, stack.id, nameOf(stack.itemType), stack.picName);
    stack.repeatable = xml::parseFlag(next());
    stack.num = stack.repeatable ? parseInt(next()) : 1;
    stack.maxSum = stack.repeatable ? parseInt(next()) : 1;
    // Also covers counts read from a damaged file. The exception ends the load while the records
    // are still being collected, before the list is touched.
    if (stack.num < 1 || stack.maxSum < 1)
        throw std::runtime_error(fmt::format("the num or maxSum of stack {} is below 1", stack.dataID));
    if (stack.itemType == ItemType::Equipment) {
        stack.level = EnumParse::ToItemLevel(next());
        stack.equipmentType = EnumParse::ToEquipmentType(next());
    }
    return stack;
}

/// A save holds no texts and only an equipment's quality, and its limits may be out of date.
ItemData completed(ItemData stack) {
    const ItemDataController* database = ItemDataController::Instance;
    // Without a database, or for an id it does not hold, the stack stays as it was saved, with
    // empty texts.
    if (const ItemData* definition = database ? database->find(stack.id) : nullptr) {
        stack.maxSum = definition->maxSum;
        // An equipment keeps its saved level; other types had none written and take the
        // definition's. This comes before SetTooltip, which copies the level into the tooltip.
        if (stack.itemType != ItemType::Equipment)
            stack.level = definition->level;
        stack.SetTooltip(definition->tooltip);
    }
    return stack;
}

} // namespace

XmlElement ItemGrid::Save() const {
    XmlElement block{blockName};
    for (const Stack& stack : allItemData_)
        block.children.push_back(writeStack(*stack));
    const auto write = [&] {
        // The document is read afresh for each save, so the blocks already in it are carried over.
        // An exception in reading or in the size check leaves the file unwritten.
        const std::string grown = xml::appendToRoot(readDocument(), block);
        // Written, a document beyond the limit could never be read again, and every block in it would be lost.
        if (grown.size() > maxDocumentSize)
            throw std::runtime_error(
                fmt::format("{} would grow beyond the {} bytes that it may hold", documentPath(), maxDocumentSize));
        files::write(document(), grown);
    };
    toldIfFailing(write, unsavedTitle, unsavedMessage);
    Log::info("Save completed!");
    return block;
}

void ItemGrid::Load(const XmlElement& block) {
    // A block of another name is logged and ignored, and the inventory stays.
    if (block.name != blockName)
        return Log::info("{}", block.name);
    // All elements are converted before the other overload clears the list, so one bad stack
    // cannot leave half an inventory.
    std::vector<ItemData> records;
    for (const XmlElement& element : block.children)
        records.push_back(completed(readStack(element)));
    Load(records);
}

// Replaces the whole list without asking the bag for room or merging stacks. Regrouping then
// overwrites the saved dataIDs with the positions in the new list.
void ItemGrid::Load(const std::vector<ItemData>& records) {
    allItemData_.clear();
    for (const ItemData& record : records)
        allItemData_.push_back(record.Clone());
    regroup();
    redraw();
}

void ItemGrid::loadLatest() {
    const auto load = [this] {
        const XmlElement root = XmlElement::parse(readDocument());
        // Saves append, so the last child is the newest. A root without children leaves the
        // inventory alone.
        if (!root.children.empty())
            Load(root.children.back());
    };
    toldIfFailing(load, unreadableTitle, unreadableMessage);
}

} // namespace korvanth::InventorySystem
