/*
 * Sends the typed text with the package name, device id and version as one request, run as a
 * routine of this dialog, and deactivates the object on Escape or from the request's callback.
 */
#include "ui/widgets/feedback_dialog.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/system/application.h"
#include "engine/system/http.h"
#include "engine/widgets/input_field.h"
#include "platform/help_server.h"

namespace korvanth {

void FeedbackDialog::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, feedbackText);
    KORVANTH_OPERATIONS(schema, &FeedbackDialog::submitFeedback);
}

void FeedbackDialog::update() {
    if (Input::pressed(Key::Escape))
        object().setActive(false);
}

void FeedbackDialog::submitFeedback() {
    // Needs `feedbackText` to be set. An empty text is sent like any other.
    const ApiParameters parameters{{"package", Application::identifier()},
                                   {"id", DeviceInfo::id()},
                                   {"v", Application::version()},
                                   {"content", feedbackText->text()}};
    startRoutine(Util::callApi("/feedback", parameters, false, [this] { object().setActive(false); }));
}

} // namespace korvanth
