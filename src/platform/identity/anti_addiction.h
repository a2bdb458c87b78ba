// Runs the anti-addiction identity SDK, which one store asks for, for as long as its object lives. It quits the program
// when the SDK or the back key says so.
#pragma once

#include "engine/scene/component.h"
#include "platform/identity/android_bridge.h"

namespace korvanth {

class Main : public Component {
public:
    /// Hears the SDK on the SDK's own thread. So it touches nothing of the world: only its handles, the log and
    /// `Application::quit`.
    class AntiAddictionListenerProxy : public AndroidObject {
    public:
        explicit AntiAddictionListenerProxy(AndroidBridge& bridge);

        /// The listener interface has one method, which passes a code and a message.
        AndroidValue call(std::string_view method, const AndroidArguments& arguments) override;
        void closeActivities() const;

    private:
        void leave() const;

        AndroidHandle sdk_;
        AndroidHandle activity_;
        AndroidHandle launchActivityClass_;
    };

    bool isHomeOrMenu = false;

    void describe(Schema& schema) override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    AndroidHandle sdk_;
    std::shared_ptr<AntiAddictionListenerProxy> listener_;
};

} // namespace korvanth
