/*
 * Serves the consent panel's buttons: two open addresses set in the scene, and one fires the
 * closing trigger on an animator that is looked up once, at creation.
 */
#include "platform/identity/scene_handler.h"

#include "engine/render/animator.h"
#include "engine/scene/schema.h"
#include "engine/system/application.h"

namespace korvanth {

void SceneHandler::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, PRIVACY_POLICY_URL, TERMS_AND_CONDITIONS_URL);
    KORVANTH_OPERATIONS(schema, &SceneHandler::OnOKButtonClicked, &SceneHandler::OnPrivacyPolicyClicked,
                        &SceneHandler::OnTermsAndConditionsClicked);
}

void SceneHandler::onCreate() {
    // The panel must exist under this name by now, as `OnOKButtonClicked` uses the animator
    // without checking it.
    if (const Object* panel = Object::find("Panel"))
        panelAnimator = panel->component<Animator>();
}

void SceneHandler::OnOKButtonClicked() {
    panelAnimator->setTrigger("Close");
}

void SceneHandler::OnPrivacyPolicyClicked() {
    Application::openAddress(PRIVACY_POLICY_URL);
}

void SceneHandler::OnTermsAndConditionsClicked() {
    Application::openAddress(TERMS_AND_CONDITIONS_URL);
}

} // namespace korvanth
