// A control that takes typed text, also through an input method. A click gives it the keyboard; a click elsewhere,
// Escape, or Return in a field of one line gives it back.
#pragma once

#include "engine/scene/event.h"
#include "engine/widgets/selectable.h"

namespace korvanth {

class Text;
struct InputEvent;

class InputField : public Selectable {
public:
    /// Shows the text; it should be aligned left.
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Object> placeholder;
    /// A thin image below `label`, with its pivot at the top.
    Ref<Rect> caret;
    bool multiLine = false;
    Event onValueChanged;
    Event onEndEdit;

    void describe(Schema& schema) override;
    void onEnable() override;
    void update() override;
    void onDisable() override;
    bool swells() const override { return false; }

    const std::string& text() const { return text_; }
    void setText(std::string text);

    bool isFocused() const { return focused_; }
    void focus();
    void unfocus();

protected:
    void pressBegan(const PointerEvent& event) override;

private:
    void take(const InputEvent& event);
    void takeKey(Key key);
    /// Replaces the bytes from `first` up to `last` and leaves the caret after the new ones.
    void edit(std::size_t first, std::size_t last, const std::string& inserted);
    void show();
    void placeCaret();

    std::string text_;
    std::string composition_;
    /// In bytes, always between two characters.
    std::size_t caretIndex_ = 0;
    bool focused_ = false;
    float blinkStart_ = 0;
};

} // namespace korvanth
