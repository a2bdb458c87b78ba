// The panel with an item's texts, and the part of each slot that shows it while the pointer rests there.
#pragma once

#include "engine/widgets/pointer_listener.h"
#include "games/inventory/view/inventory_manager.h"

namespace korvanth::InventorySystem {

class ToolTipSetting : public Component {
public:
    static inline Ref<ToolTipSetting> Instance;

    Ref<Rect> toolTip;
    Ref<Text> title;
    Ref<Text> effect;
    /// "describe" in a scene file.
    Ref<Text> description;

    void describe(Schema& schema) override;
    void onCreate() override;

    void SetToolTip(const TooltipData& data);
    void Show(Vec2 position);
    void Hide();
};

class ToolTip : public Component, public HoverListener {
public:
    /// The rectangle in whose space the panel and the right-click menu stand.
    Ref<Rect> canvas;
    RoughEdge showPosition = RoughEdge::RightBottom;
    TooltipData displayData;

    void describe(Schema& schema) override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;
    void onPointerEnter(const PointerEvent&) override { enter_ = true; }
    void onPointerExit(const PointerEvent&) override { enter_ = false; }

private:
    bool isWanted() const;

    bool enter_ = false;
    bool hided_ = true;
};

} // namespace korvanth::InventorySystem
