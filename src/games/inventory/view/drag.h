// Dragging a stack: the slot hides its picture, and a ghost of it follows the pointer.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_listener.h"

namespace korvanth {
class Image;
class Text;
} // namespace korvanth

namespace korvanth::InventorySystem {

class Item;

class MouseDrag : public Component, public PointerListener, public DragListener {
public:
    /// The slot's own picture and count.
    struct DisplayStruct {
        Ref<Image> itemImage;
        Ref<Text> numText;

        void describe(Schema& schema);
    };

    bool allowDrag = true;
    Key mouseMode = Key::MouseLeft;
    DisplayStruct display;

    void describe(Schema& schema) override;
    void onDisable() override { putDown(); }
    void onPointerDown(const PointerEvent& event) override { carry(event); }
    void onDrag(const PointerEvent& event) override { carry(event); }
    void onPointerUp(const PointerEvent& event) override;

    bool IsRightButton(const PointerEvent& event) const { return event.button == mouseMode; }

private:
    bool follows(const PointerEvent& event) const;
    void carry(const PointerEvent& event);
    void putDown();

    bool carrying_ = false;
};

/// The ghost. It asks the interface which slot lies below it, because physics stands still in a paused game.
class DragItem : public Component {
public:
    static inline Ref<DragItem> Instance;

    Ref<Image> itemImage;
    Ref<Text> numberText;
    /// The slot being dragged, and the slot under the ghost.
    Ref<Item> target;
    Ref<Item> prevTarget;

    void describe(Schema& schema) override;
    void onCreate() override;
    void update() override;

    void Display(const MouseDrag::DisplayStruct& display);
    void Display(Sprite sprite, const std::string& num);
    void Hide();
    /// In the rectangle of its parent.
    void SetPosition(Vec2 position);
    void Clear();

private:
    bool hasImage() const;
};

} // namespace korvanth::InventorySystem
