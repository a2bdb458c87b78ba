// Sends what the player has typed to the help server, and closes once the server has answered or failed to. Escape
// closes it unsent, as it leaves the field.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class InputField;

class FeedbackDialog : public Component {
public:
    Ref<InputField> feedbackText;

    void describe(Schema& schema) override;
    void update() override;

    void submitFeedback();
};

} // namespace korvanth
