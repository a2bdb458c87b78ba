// A dialog that zooms and fades in whenever it is shown, also while the game is paused.
#pragma once

#include "core/zoom_fade.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Button;
class Text;

class UIDialog : public Component {
public:
    VFX::FadeType fadeType = VFX::FadeType::FadeIn;
    Ref<CanvasGroup> canvasGroup;
    /// The entrance runs from 1 plus the first to 1 plus the second.
    float zoomStartScaleRange = -1;
    float zoomEndScaleRange = 0;
    float zoomDuration = 0.4f;
    /// An end screen shows these so many seconds after the entrance.
    std::vector<Ref<Object>> elementsShowAfterBodyVisible;
    float elementsShowAfterBodyVisibleDelay = 0.3f;

    Ref<Text> titleText;
    Ref<Button> confirmButton, cancelButton, adsButton;
    bool enableAds = false;
    Event confirmed;
    Event cancelled;

    void describe(Schema& schema) override;
    void onEnable() override;
    void start() override;
};

/// Tells the player that the wallet is too light; whoever has shown it may write the title, until it closes.
class NotEnoughResourceDialog : public Component {
public:
    Ref<Text> titleText;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;

private:
    std::string ownTitle_;
};

} // namespace korvanth
