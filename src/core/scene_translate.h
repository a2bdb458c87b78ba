// The loading screen: it switches to a scene while a bar fills.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Slider;

class SceneTranslate : public Component {
public:
    /// The screen itself; when not set, the object named "SCUI".
    Ref<Object> SCUI;

    void describe(Schema& schema) override;
    void start() override;
    void update() override;

    void ChangeToScene(const std::string& sceneName);

private:
    void showProgress(float progress);

    Ref<Slider> slider_;
    bool loading_ = false;
    float shownProgress_ = 0;
    /// Seconds of loading so far. The bar catches up the faster, the longer it has run.
    float dtimer_ = 0;
};

} // namespace korvanth
