// The menu's consent panel: links to the privacy policy and the terms, and a button that closes it.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Animator;

class SceneHandler : public Component {
public:
    std::string PRIVACY_POLICY_URL;
    std::string TERMS_AND_CONDITIONS_URL;
    /// That of the object named "Panel". It must know the trigger "Close".
    Ref<Animator> panelAnimator;

    void describe(Schema& schema) override;
    void onCreate() override;

    /// The consent is recorded nowhere.
    void OnOKButtonClicked();
    void OnPrivacyPolicyClicked();
    void OnTermsAndConditionsClicked();
};

} // namespace korvanth
