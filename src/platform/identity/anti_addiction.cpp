/*
 * Starts the identity SDK with built parameters and a listener, then reacts to the codes it
 * reports. A sign-in code makes the listener ask for the user; the code for leaving closes the
 * activities and may quit the program. The back key closes the same activities through the
 * listener but quits in every case. Destroying the component releases the SDK.
 */
#include "platform/identity/anti_addiction.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/system/application.h"
#include "platform/identity/identity_sdk.h"
#include "platform/sdk_settings.h"

namespace korvanth {
namespace {

AndroidValue buildParameters(AndroidBridge& bridge) {
    const AndroidHandle builder = bridge.create(IdentitySdk::builderClass);
    builder->call("setGameId", {std::string(build::identityGameId)});
    builder->call("setDefaultPassword", {std::string(build::identityPassword)});
    builder->call("setContact", {std::string(build::identityContact)});
    builder->call("setOrientation", {build::identityOrientation});
    return builder->call("build");
}

} // namespace

// The handles are fetched here, on the main thread, because the bridge may not be used from the
// thread on which `call` arrives.
Main::AntiAddictionListenerProxy::AntiAddictionListenerProxy(AndroidBridge& bridge)
    : sdk_(bridge.findClass(IdentitySdk::mainClass)), activity_(bridge.currentActivity()),
      launchActivityClass_(bridge.findClass(IdentitySdk::launchActivityClass)) {}

AndroidValue Main::AntiAddictionListenerProxy::call(std::string_view /*method*/, const AndroidArguments& arguments) {
    // The arguments must be an int and then a string; a missing or differently typed one throws.
    // Codes other than the two below are only logged.
    const int code = std::get<int>(arguments.at(0));
    Log::info("code = {},msg = {}", code, std::get<std::string>(arguments.at(1)));
    if (code == IdentitySdk::mustLeave)
        leave();
    else if (code == IdentitySdk::signedIn)
        sdk_->call("getUser");
    return {};
}

void Main::AntiAddictionListenerProxy::closeActivities() const {
    activity_->call("finish");
    launchActivityClass_->call("exit");
}

void Main::AntiAddictionListenerProxy::leave() const {
    // Read before `closeActivities`, which calls `exit` on the same class, so that the answer
    // describes the state before closing.
    const bool wasLaunched = std::holds_alternative<AndroidHandle>(launchActivityClass_->field("launchActivity"));
    closeActivities();
    // A null field holds no handle. In that case the activities are closed, but the program is not
    // told to quit.
    if (wasLaunched) {
        Log::info("launchobject 不为空");
        Application::quit();
    } else {
        Log::info("launchobject 为空");
    }
}

void Main::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, isHomeOrMenu);
}

void Main::start() {
    AndroidBridge& bridge = AndroidBridge::get();
    sdk_ = bridge.findClass(IdentitySdk::mainClass);
    // Kept here as well as passed to the SDK, since `update` closes the activities through it.
    listener_ = std::make_shared<AntiAddictionListenerProxy>(bridge);
    sdk_->call("initSDK", {bridge.currentActivity(), buildParameters(bridge), listener_});
    sdk_->call("setDebug", {true});
}

void Main::update() {
    if (listener_ && Input::pressed(Key::Escape)) {
        listener_->closeActivities();
        Application::quit();
    }
}

void Main::onDestroy() {
    // The handle is empty if the object goes before `start` has run.
    if (sdk_)
        sdk_->call("releaseSDK");
    Log::info("destroy : 游戏对象被销毁了");
}

} // namespace korvanth
