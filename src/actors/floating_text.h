// The pooled texts that float over the world: damage numbers, gains, labels and messages.
#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class FloatingTextManager;
class Image;
class Text;

/// One text of the pool. Once it is hidden, its manager hands it to the next caller.
class FloatingText : public Referent {
public:
    enum class SizeAnimationType { linearUniformIncreaseSize, SinChangeSize };

    FloatingText(FloatingTextManager& manager, Object& object);

    bool active = false;
    Ref<Object> go;
    Ref<Text> text;
    /// An icon beside the text, if the template has one; hidden until a caller enables it.
    Ref<Image> image;
    /// Units per second.
    Vec3 motion;
    /// Seconds of game time, even for a text that moves in real time.
    float duration = 0;
    float lastshown = 0;
    bool ignoreTimeScale = false;
    SizeAnimationType sizeAnimationType = SizeAnimationType::linearUniformIncreaseSize;

    /// The size from which the animation starts.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    Color outlineColor() const { return outlineColor_; }
    void setOutlineColor(Color color);

    void update();
    void Hide();
    /// Moves it sideways as little as lets it stand whole inside the view, at the largest size that it grows to. A
    /// text wider than the view is centred on it.
    void keepInside(const Bounds& view);

private:
    FloatingTextManager& manager_;
    int fontSize_ = 0;
    Color outlineColor_ = Color::black;
};

class FloatingTextManager : public Component {
public:
    Ref<Object> textContainer;
    Ref<Object> textTemplate;
    /// It only grows, and only when every text is in use.
    std::vector<std::unique_ptr<FloatingText>> floatingTexts;

    void describe(Schema& schema) override;
    void update() override;

    /// Null in a scene that gives no template.
    FloatingText* Show(const std::string& msg, int fontSize, Color color, Vec3 position, Vec3 motion, float duration,
                       Object* parent = nullptr, bool ignoreTimeScale = false);

    /// Where idle texts rest.
    Object& home() const { return textContainer ? *textContainer : object(); }

private:
    FloatingText& takeIdleText();
};

} // namespace korvanth
