// Ways of showing that something is chosen.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class Image;

/// A frame round its object. Of the items of one `ListView`, only the one clicked last has it.
class UIBorder : public Component {
public:
    Ref<Image> borderImg;
    /// How far the frame reaches beyond its parent.
    int width = 1;
    bool clickToShowBorder = false;

    void describe(Schema& schema) override;
    void start() override;

    bool enabledBorder() const { return enabledBorder_; }
    void setEnabledBorder(bool enabled);
    void UIUpdate();

private:
    void select();

    bool enabledBorder_ = false;
};

/// Follows the `Toggle` on its object: while that is on, the background takes its pressed colour and the icon grows.
class UIToggleButton : public Component {
public:
    Ref<Image> bg;
    Ref<Image> icon;
    float toggledIconScaleRatio = 1.4f;

    void describe(Schema& schema) override;
    void start() override;

private:
    Vec3 originalIconScale_;
};

} // namespace korvanth
