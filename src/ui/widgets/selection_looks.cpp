/*
 * Shows selection in two independent ways. The border keeps a flag that UIUpdate turns into a
 * visible, sized frame, and a click clears the flag on the fellow items of its list before setting
 * its own. The toggle look keeps no flag: it derives colour and scale from the toggle's state,
 * once at start and then on each change.
 */
#include "ui/widgets/selection_looks.h"

#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/ui_button.h"

namespace korvanth {

void UIBorder::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, borderImg, width, clickToShowBorder, enabledBorder_);
    schema.property("enabledBorder", &UIBorder::enabledBorder, &UIBorder::setEnabledBorder);
}

void UIBorder::start() {
    UIUpdate();
    if (clickToShowBorder)
        onOwnButtonClick(*this, [this] { select(); });
}

void UIBorder::setEnabledBorder(bool enabled) {
    enabledBorder_ = enabled;
    UIUpdate();
}

void UIBorder::UIUpdate() {
    if (!borderImg)
        return;
    borderImg->object().setActive(enabledBorder_);
    // The offsets push the frame out equally on all sides: a width of 3 gives (-3, -3) and (3, 3).
    const Vec2 reach = toVec2(Vec2i{width, width});
    borderImg->rect().setOffsets(-reach, reach);
}

void UIBorder::select() {
    const ListViewItem* item = object().component<ListViewItem>();
    Log::info("ListViewItem: {0}", item != nullptr);
    if (const ListView* list = item ? item->listView.get() : nullptr) {
        Log::info("ListView: {0}", list->object());
        Log::info("{0}", list->characters.size());
        // The list holds this item too, so its own border is cleared here as well; it has to be
        // switched on after the loop.
        for (const Object* other : list->characters)
            if (UIBorder* border = other ? other->component<UIBorder>() : nullptr)
                border->setEnabledBorder(false);
    }
    setEnabledBorder(true);
}

void UIToggleButton::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, bg, icon, toggledIconScaleRatio);
}

void UIToggleButton::start() {
    Toggle& toggle = *Ref(object().component<Toggle>());
    // Taken before follow first runs, since follow overwrites the scale. Both states are computed
    // from this stored value, so repeated toggling does not make the icon grow further.
    originalIconScale_ = icon->object().localScale();
    const auto follow = [this, &toggle](bool on) {
        Log::info("onValueChanged: {0}", on);
        bg->color = on ? toggle.pressedColor : toggle.normalColor;
        icon->object().setLocalScale(originalIconScale_ * (on ? toggledIconScaleRatio : 1));
    };
    toggle.valueChanged.add(*this, follow);
    // The listener hears of later changes only; this call brings the looks in line with the
    // initial state.
    follow(toggle.isOn());
}

} // namespace korvanth
