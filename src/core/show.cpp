/*
 * Passes values on to interface parts after checking that the part exists, so callers need no null
 * checks of their own.
 */
#include "core/show.h"

#include "engine/render/animator.h"
#include "engine/system/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace korvanth {

void show(Object* object, bool shown) {
    if (object)
        object->setActive(shown);
}

void showObjectOf(const Component* component, bool shown) {
    if (component)
        component->object().setActive(shown);
}

void showText(Text* text, std::string words) {
    if (text)
        text->text = std::move(words);
}

void showUnlessBlank(std::initializer_list<Text*> texts, const std::string& words) {
    // The words are tested once for the whole list; null entries in it are passed over by
    // `showText`.
    if (!isBlank(words))
        for (Text* text : texts)
            showText(text, words);
}

void copySprite(const Image* from, Image* to) {
    // Both ends are checked, so a missing source leaves the target's sprite unchanged.
    if (from && to)
        to->sprite = from->sprite;
}

void showNumber(Text* text, int number) {
    showText(text, std::to_string(number));
}

void showFill(Object* fill, float ratio) {
    // The ratio is clamped, so 1.3 draws a full bar and -0.2 an empty one.
    if (fill)
        fill->setLocalScale({clamp01(ratio), 1, 1});
}

void setAnimationTrigger(Object* object, const std::string& trigger) {
    // An object without an `Animator` is passed over just like a null one.
    if (Animator* animator = object ? object->component<Animator>() : nullptr)
        animator->setTrigger(trigger);
}

} // namespace korvanth
