/*
 * Keeps a current index over a list of objects and calls updateUI whenever that index is set. At
 * start the list hands its items a reference to itself and their position; next and prev step
 * through setCurrentIdx, so a subclass sees their moves in updateUI too.
 */
#include "ui/widgets/list_view.h"

#include "engine/scene/schema.h"
#include "ui/widgets/ui_button.h"

namespace korvanth {

void ListView::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, characters, currentIdx_);
    KORVANTH_OPERATIONS(schema, &ListView::next, &ListView::prev);
    schema.property("currentIdx", &ListView::currentIdx, &ListView::setCurrentIdx);
}

void ListView::start() {
    for (int index = 0; const Object* character : characters) {
        if (ListViewItem* item = character ? character->component<ListViewItem>() : nullptr) {
            item->listView = this;
            item->index = index;
        }
        // Null entries and objects without an item still count, so an item's index equals its
        // place in characters.
        ++index;
    }
    updateUI();
}

void ListView::setCurrentIdx(int index) {
    currentIdx_ = index;
    updateUI();
}

void ListView::next() {
    // The signed size keeps an empty list at rest: 0 + 1 < 0 is false.
    if (currentIdx_ + 1 < std::ssize(characters))
        setCurrentIdx(currentIdx_ + 1);
}

void ListView::prev() {
    if (currentIdx_ > 0)
        setCurrentIdx(currentIdx_ - 1);
}

void ListViewItem::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, choosed);
    schema.operation("choose", [](ListViewItem& self) { self.choosed(); });
}

void ListViewItem::start() {
    onOwnButtonClick(*this, [this] { choosed(); });
}

} // namespace korvanth
