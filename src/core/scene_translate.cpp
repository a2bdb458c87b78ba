#include "core/scene_translate.h"

#include "core/names.h"
#include "engine/content/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/widgets/slider.h"

namespace korvanth {
namespace {

/// The bar only ever nears its target, so this counts as full.
constexpr float nearlyFull = 0.99f;
constexpr float catchUpPerSecond = 0.05f;

/// Hidden or not: another portal may have started first.
Object* findLoadingScreen() {
    for (const auto& candidate : World::current().objects())
        if (candidate->name() == ObjectNames::loadingScreen)
            return candidate.get();
    return nullptr;
}

} // namespace

void SceneTranslate::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, SCUI);
    KORVANTH_OPERATIONS(schema, &SceneTranslate::ChangeToScene);
}

void SceneTranslate::start() {
    if (!SCUI)
        SCUI = findLoadingScreen();
    if (!SCUI)
        return;
    SCUI->setActive(false);
    slider_ = SCUI->componentInChildren<Slider>();
}

void SceneTranslate::update() {
    if (!loading_)
        return;
    if (shownProgress_ > nearlyFull) {
        showProgress(1);
        Scenes::allowActivation();
        return;
    }
    const float progress = Scenes::loadProgress();
    showProgress(blend(shownProgress_, progress >= Scenes::readyProgress ? 1 : progress, dtimer_ * catchUpPerSecond));
    // Real time: a pause that begins behind the loading screen must not hold it up.
    dtimer_ += Time::realDelta();
}

void SceneTranslate::ChangeToScene(const std::string& sceneName) {
    if (loading_)
        return;
    Scenes::loadInBackground(sceneName);
    loading_ = true;
    if (SCUI)
        SCUI->setActive(true);
    showProgress(0);
}

void SceneTranslate::showProgress(float progress) {
    shownProgress_ = progress;
    if (slider_)
        slider_->setValue(progress);
}

} // namespace korvanth
