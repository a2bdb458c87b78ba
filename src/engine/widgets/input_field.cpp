/*
 * Edits a text with the frame's input events and mirrors it in the label, the placeholder and the
 * caret. While the field has the focus, `update` hands each event to `take`, which passes typed
 * text and keys on to `edit`. Text that an input method is still composing is kept apart and only
 * shown at the caret until it arrives as typed text.
 */
#include "engine/widgets/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/time/time.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"

namespace korvanth {
namespace {

constexpr float blinkPeriod = 1;
/// Multiples of the font size: how far the caret reaches above the baseline, and its whole height.
constexpr float caretAscent = 0.95f;
constexpr float caretHeight = 1.15f;

// Steps back over a whole character, not a byte: after a one-byte and a two-byte character, index
// 3 becomes 1. The start stays at 0.
std::size_t characterBefore(std::string_view text, std::size_t index) {
    return index == 0 ? 0 : index - utf8Characters(text.substr(0, index)).back().size();
}

std::size_t characterAfter(std::string_view text, std::size_t index) {
    return index + utf8Prefix(text.substr(index), 1).size();
}

} // namespace

void InputField::describe(Schema& schema) {
    Selectable::describe(schema);
    KORVANTH_SETTINGS(schema, text_, label, placeholder, caret, multiLine, onValueChanged, onEndEdit);
    schema.property("text", &InputField::text, &InputField::setText);
}

void InputField::onEnable() {
    show();
}

void InputField::update() {
    if (!focused_)
        return;
    // Return or Escape can end the focus midway, and the remaining events of the frame are then
    // ignored.
    for (const InputEvent& event : Input::events())
        if (focused_)
            take(event);
    if (Input::pressedAnywhere(Key::MouseLeft) && Pointer::clickTargetAt(Input::pointerPosition()) != &object())
        unfocus();
    // Needed in every frame for the caret's blinking.
    show();
}

void InputField::onDisable() {
    Selectable::onDisable();
    unfocus();
}

void InputField::setText(std::string text) {
    // An equal text is no change, so `onValueChanged` stays silent and the caret stays where it
    // is.
    if (text != text_)
        edit(0, text_.size(), text);
}

void InputField::focus() {
    if (focused_)
        return;
    // The others have to let go first: their `unfocus` turns typing off, which would undo the
    // `setTyping(true)` below.
    for (InputField* other : Object::findAll<InputField>())
        other->unfocus();
    focused_ = true;
    caretIndex_ = text_.size();
    blinkStart_ = Time::realNow();
    Input::setTyping(true);
}

void InputField::unfocus() {
    // The flag is cleared before `onEndEdit` runs, so a listener that calls this again returns at
    // once and the event fires once.
    if (!std::exchange(focused_, false))
        return;
    composition_.clear();
    Input::setTyping(false);
    show();
    onEndEdit();
}

void InputField::pressBegan(const PointerEvent&) {
    focus();
}

void InputField::take(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::Text) {
        // Cleared before `edit` refreshes the label, which would otherwise show the composition
        // beside the text that replaces it.
        composition_.clear();
        edit(caretIndex_, caretIndex_, multiLine ? event.text : replaceAll(event.text, "\n", " "));
    } else if (event.type == Type::Composition) {
        composition_ = event.text;
    } else if ((event.type == Type::KeyDown || event.type == Type::KeyRepeat) && composition_.empty()) {
        // Keys count only while nothing is being composed, so that Backspace does not also delete
        // from the text. Restarting the blink keeps the caret visible during typing.
        blinkStart_ = Time::realNow();
        takeKey(event.key);
    }
}

void InputField::takeKey(Key key) {
    switch (key) {
    case Key::Backspace:
        return edit(characterBefore(text_, caretIndex_), caretIndex_, {});
    case Key::Delete:
        return edit(caretIndex_, characterAfter(text_, caretIndex_), {});
    case Key::Return:
        return multiLine ? edit(caretIndex_, caretIndex_, "\n") : unfocus();
    case Key::Escape:
        return unfocus();
    case Key::Left:
        caretIndex_ = characterBefore(text_, caretIndex_);
        return;
    case Key::Right:
        caretIndex_ = characterAfter(text_, caretIndex_);
        return;
    case Key::Home:
        caretIndex_ = 0;
        return;
    case Key::End:
        caretIndex_ = text_.size();
        return;
    default:
        return;
    }
}

void InputField::edit(std::size_t first, std::size_t last, const std::string& inserted) {
    // Backspace at the start and Delete at the end come here with an empty range, and notify
    // nobody.
    if (first == last && inserted.empty())
        return;
    text_.replace(first, last - first, inserted);
    // Set before `show`, which inserts at this index; one left beyond a shortened text would make
    // `insert` throw.
    caretIndex_ = first + inserted.size();
    show();
    onValueChanged();
}

void InputField::show() {
    if (placeholder)
        placeholder->setActive(text_.empty() && composition_.empty());
    if (!label)
        return;
    label->text = std::string(text_).insert(caretIndex_, composition_);
    label->richText = false;
    label->wrap = multiLine;
    if (!caret)
        return;
    // Visible in the first half of each period: at 0.3 it shows, at 0.7 it is hidden.
    caret->object().setActive(focused_ && std::fmod(Time::realNow() - blinkStart_, blinkPeriod) < blinkPeriod / 2);
    if (focused_)
        placeCaret();
}

// The caret stands where one more character would, which also holds after a space or a line feed.
void InputField::placeCaret() {
    // The added "|" is that one more character; its glyph comes last and gives the caret its place
    // and size.
    const TextLayout upToCaret(text_.substr(0, caretIndex_) + composition_ + "|", label->fittedStyle());
    const TextLayout& whole = label->text.empty() ? upToCaret : label->layout();
    const TextLayout::Glyph& next = upToCaret.glyphs().back();
    const Vec2 top = whole.cornerIn(label->rect().localBounds()) + next.position + Vec2{0, next.size * caretAscent};
    caret->setSize({caret->size().x, next.size * caretHeight});
    caret->object().setLocalPosition(withDepth(top));
}

} // namespace korvanth
