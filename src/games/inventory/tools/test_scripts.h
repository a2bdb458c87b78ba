// Small components for the workshop's benches, where the inventory, tooltips, clicks and contacts are tried out.
#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_listener.h"
#include "games/inventory/item_data.h"

namespace korvanth {

class InputField;
class Text;

/// Looks up and adds the item whose id is typed. Without a known id and a count above 0, nothing is added.
class TEST_AddItem : public Component {
public:
    Ref<InputField> fieldId;
    Ref<InputField> fieldNum;
    Ref<Text> text;

    void describe(Schema& schema) override;

    void SearchItem();
    void AddItem();
    void AddItemWithoutCheck();

private:
    const InventorySystem::ItemData* typedDefinition() const;
    std::optional<InventorySystem::ItemData> typedStack() const;
};

/// A panel that `TEST_ShowToolTip` moves about.
class TEST_ToolTip : public Widget {
public:
    static inline Ref<TEST_ToolTip> Instance;

    void start() override;
    void update() override;

    void Show(Vec2 position);

private:
    Vec2 lastSize_;
};

/// While the pointer is on this object, the panel hangs to the right of and below it.
class TEST_ShowToolTip : public Component, public HoverListener {
public:
    Ref<Rect> canvas;

    void describe(Schema& schema) override;
    void update() override;
    void onPointerEnter(const PointerEvent&) override { enter_ = true; }
    void onPointerExit(const PointerEvent&) override { enter_ = false; }

private:
    bool enter_ = false;
};

/// Logs whether a click was one of the secondary button.
class TEST_TEST : public Component, public PointerListener {
public:
    void onPointerClick(const PointerEvent& event) override;
};

/// Drives its body with the movement keys, at one unit a second along each axis.
class col_test : public Component {
public:
    void update() override;
};

class TriggerLogger : public Component, public ContactListener {
public:
    void onTriggerEnter(Collider& other) override;
};

} // namespace korvanth
