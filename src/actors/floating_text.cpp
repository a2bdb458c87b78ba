/*
 * Floats short texts over the world and reuses them from a pool. `Show` takes an idle entry, or
 * makes one from the template, and fills it in; the manager's `update` then moves and resizes the
 * active ones. When its duration has passed, a text hides itself and returns to the manager's
 * home, which frees its slot. An entry whose object has gone also counts as idle, and is replaced
 * on its next use.
 */
#include "actors/floating_text.h"

#include "engine/scene/schema.h"
#include "engine/time/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace korvanth {
namespace {

/// The points by which either animation enlarges a text.
constexpr int growth = 10;

} // namespace

FloatingText::FloatingText(FloatingTextManager& manager, Object& object)
    : go(&object), text(object.componentInChildren<Text>()), image(object.componentInChildren<Image>()),
      manager_(manager) {}

// `fontSize_` keeps the base, while the text's own size changes with the animation.
void FloatingText::setFontSize(int size) {
    text->fontSize = fontSize_ = size;
}

void FloatingText::setOutlineColor(Color color) {
    outlineColor_ = color;
    Outline* outline = text->object().component<Outline>();
    Log::info("outline: {0}, color: {1}", outline ? outline->object().name() : "", color);
    if (outline)
        outline->color = color;
}

void FloatingText::update() {
    const float age = Time::now() - lastshown;
    if (age > duration) {
        Hide();
        return;
    }
    go->setPosition(go->position() + motion * (ignoreTimeScale ? Time::realDelta() : Time::delta()));
    // Grows one point per update, whatever the frame time: 30 reaches 40 after ten updates and
    // stays there.
    if (sizeAnimationType == SizeAnimationType::linearUniformIncreaseSize)
        text->fontSize = std::min(text->fontSize + 1, fontSize_ + growth);
    else if (duration > 0)
        text->fontSize = fontSize_ + roundToInt(std::sin(age / duration * pi) * growth);
}

void FloatingText::keepInside(const Bounds& view) {
    TextStyle largest = text->fittedStyle();
    // Measured at the final size, so a text placed at 30 still fits when it has grown to 40.
    largest.fontSize = static_cast<float>(fontSize_ + growth);
    const float halfWidth = TextLayout(text->text, largest).size().x * text->object().worldScale().x / 2;
    Vec3 place = go->position();
    const float left = view.min.x + halfWidth;
    const float right = view.max.x - halfWidth;
    // In a view from 0 to 100, a half width of 20 moves x = 5 to 20. A half width of 60 puts left
    // at 60 and right at 40, which `clamp` does not allow, so the centre, 50, is used.
    place.x = left <= right ? std::clamp(place.x, left, right) : view.center().x;
    go->setPosition(place);
}

void FloatingText::Hide() {
    // Cleared before the object is tested, so the slot becomes free even if the object has gone.
    active = false;
    if (!go)
        return;
    go->setActive(false);
    if (go->parent() != &manager_.home())
        go->setParent(&manager_.home());
}

void FloatingTextManager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, textContainer, textTemplate);
    schema.property("poolSize", [](FloatingTextManager& self) { return static_cast<int>(self.floatingTexts.size()); });
}

void FloatingTextManager::update() {
    for (const auto& text : floatingTexts)
        if (text->active && text->go)
            text->update();
}

// The size animation and outline stay as the entry's last user left them; a caller that needs a
// certain one sets it on the returned text.
FloatingText* FloatingTextManager::Show(const std::string& msg, int fontSize, Color color, Vec3 position, Vec3 motion,
                                        float duration, Object* parent, bool ignoreTimeScale) {
    if (!textTemplate)
        return nullptr;
    FloatingText& shown = takeIdleText();
    shown.active = true;
    shown.lastshown = Time::now();
    shown.ignoreTimeScale = ignoreTimeScale;
    shown.motion = motion;
    shown.duration = duration;
    shown.text->text = msg;
    shown.text->color = color;
    shown.setFontSize(fontSize);
    // The previous user may have switched the icon on.
    if (shown.image)
        shown.image->setEnabled(false);

    if (parent)
        shown.go->setParent(parent);
    shown.go->setActive(true);
    // Set after the change of parent, so the given world position holds under any parent.
    shown.go->setPosition(position);
    shown.go->setLocalScale({1, 1, 1});
    return &shown;
}

FloatingText& FloatingTextManager::takeIdleText() {
    auto idle = std::ranges::find_if(floatingTexts, [](const auto& text) { return !text->active || !text->go; });
    // Adds an empty slot, which the test below then fills like one whose object has gone.
    if (idle == floatingTexts.end())
        idle = floatingTexts.emplace(idle);
    // A text that was lent to another parent has gone with it, and gets a successor.
    if (!*idle || !(*idle)->go)
        *idle = std::make_unique<FloatingText>(*this, instantiate(*textTemplate, &home()));
    return **idle;
}

} // namespace korvanth
