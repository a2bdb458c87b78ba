/*
 * Plays the SDK's objects with one forwarding class: `create` hands out a `Remote`, whose calls
 * all end in `perform`. There `initSDK` keeps the listener that `answer` later calls from a
 * separate thread, until `releaseSDK` drops it.
 */
#include "platform/stand_ins/android.h"

#include "platform/identity/identity_sdk.h"

namespace korvanth {

/// No two of the SDK's classes share a member's name, so one kind of object plays them all.
class StandInAndroid::Remote : public AndroidObject {
public:
    explicit Remote(StandInAndroid& android) : android_(android) {}

    AndroidValue call(std::string_view method, const AndroidArguments& arguments) override {
        return android_.perform(method, arguments);
    }

    AndroidValue field(std::string_view name) override {
        return name == "launchActivity" && android_.hasLaunchActivity ? android_.currentActivity() : AndroidValue();
    }

private:
    StandInAndroid& android_;
};

AndroidBridge& AndroidBridge::get() {
    return StandInAndroid::get();
}

AndroidHandle StandInAndroid::create(std::string_view /*className*/) {
    return std::make_shared<Remote>(*this);
}

AndroidValue StandInAndroid::perform(std::string_view method, const AndroidArguments& arguments) {
    {
        // Listeners run on `thread_` and may call back into the bridge, so the list is locked
        // while it grows.
        const std::scoped_lock lock(mutex_);
        calls_.emplace_back(method);
    }
    if (method == "initSDK") {
        listener_ = std::get<AndroidHandle>(arguments.back());
        answer(IdentitySdk::signedIn, "signed in");
    } else if (method == "releaseSDK") {
        // Assigning an empty `jthread` joins the old one, so no answer is still under way when the
        // listener goes.
        thread_ = {};
        listener_.reset();
    } else if (method == "build" || method == "getUser") {
        return create(method);
    }
    return {};
}

void StandInAndroid::answer(int code, std::string message) {
    // Joining the previous answer first keeps the answers in order, one at a time. The listener's
    // own thread must not come here, since a thread cannot join itself.
    thread_ = {};
    if (listener_)
        thread_ = std::jthread([listener = listener_, code, message] { listener->call("onResult", {code, message}); });
}

std::vector<std::string> StandInAndroid::calls() {
    thread_ = {};
    return calls_;
}

} // namespace korvanth
