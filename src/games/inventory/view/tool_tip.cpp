/*
 * Fills, places and hides the one item panel that the slots share. Each ToolTip decides for itself
 * whether it is wanted; its update hides the panel and its lateUpdate fills and moves it.
 * ToolTipSetting only writes the texts and switches the panel, and it is reached through its
 * Instance.
 */
#include "games/inventory/view/tool_tip.h"

#include "core/show.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "games/inventory/singleton.h"
#include "games/inventory/view/item.h"
#include "games/inventory/view/item_background.h"
#include "ui/widgets/hex_color.h"

namespace korvanth::InventorySystem {

void ToolTipSetting::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, toolTip, title, effect);
    // Registered by hand under its own key, since a field cannot share the name of the method
    // describe.
    schema.setting("describe", description);
}

void ToolTipSetting::onCreate() {
    keepFirst(*this);
}

void ToolTipSetting::SetToolTip(const TooltipData& data) {
    using RichText::HexColor::GetColorText;
    const std::string_view tag = ExtensionMethod::ToRichText(data.level);
    showText(title, GetColorText(data.name, tag));
    showText(effect, GetColorText(data.effect, tag));
    showText(description, GetColorText(data.introduction, tag));
}

void ToolTipSetting::Show(Vec2 position) {
    object().setLocalPosition(withDepth(position));
    showObjectOf(toolTip, true);
}

void ToolTipSetting::Hide() {
    showObjectOf(toolTip, false);
}

void ToolTip::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, canvas, showPosition);
}

// Wanted while the pointer is inside, there is something to tell and the inventory has no selected
// item.
bool ToolTip::isWanted() const {
    return enter_ && !displayData.IsNullOrEmpty() && !InventoryManager::Instance->selectedItem;
}

// All slots share the panel, so the slot that was left hides it before the one that was entered shows it.
void ToolTip::update() {
    // The exchange is reached only when the panel is unwanted, so Hide runs once per showing. As
    // hided_ starts true, a slot that has shown nothing does not close another slot's panel.
    if (!isWanted() && !std::exchange(hided_, true) && ToolTipSetting::Instance)
        ToolTipSetting::Instance->Hide();
}

void ToolTip::lateUpdate() {
    if (!isWanted())
        return;
    ToolTipSetting& panel = *ToolTipSetting::Instance;
    const Vec2 localPos = canvas->screenToLocal(Input::pointerPosition());
    // Repeated in each pass while wanted, so the panel follows the pointer and picks up changed
    // data.
    panel.SetToolTip(displayData);
    panel.Show(InventoryManager::GetPositionByRoughEdge(localPos, *panel.toolTip, showPosition));
    hided_ = false;
}

void ToolTip::onDisable() {
    // Must come before update: it makes isWanted false, so a panel that this slot has open closes
    // at once.
    enter_ = false;
    update();
}

} // namespace korvanth::InventorySystem
