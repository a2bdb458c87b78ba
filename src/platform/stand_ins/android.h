// Plays the Android side of the bridge, with the identity SDK on it. The SDK lets every player in, and like a real one
// it answers from a thread of its own.
#pragma once

#include "engine/scene/world.h"
#include "platform/identity/android_bridge.h"

#include <mutex>
#include <thread>

namespace korvanth {

class StandInAndroid : public Service, public AndroidBridge {
public:
    static StandInAndroid& get() { return World::current().service<StandInAndroid>(); }

    /// Whether the program was started through the SDK's launch activity.
    bool hasLaunchActivity = true;

    AndroidHandle create(std::string_view className) override;
    AndroidHandle findClass(std::string_view className) override { return create(className); }
    AndroidHandle currentActivity() override { return create("Activity"); }

    /// Lets the SDK tell its listener something, after all that it has told before.
    void answer(int code, std::string message);
    /// The names of the methods called so far, once the SDK's thread has come to rest.
    std::vector<std::string> calls();

private:
    class Remote;

    AndroidValue perform(std::string_view method, const AndroidArguments& arguments);

    std::mutex mutex_;
    std::vector<std::string> calls_;
    AndroidHandle listener_;
    /// Last, so that it has ended before the rest goes.
    std::jthread thread_;
};

} // namespace korvanth
