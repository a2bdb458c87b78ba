// The two rewarded-video SDKs, as far as their bindings call them. A build links one implementation of each `get`; ours
// are the stand-ins. Every answer comes on the main thread.
#pragma once

#include "engine/scene/signal.h"

#include <map>
#include <string>

namespace korvanth {

/// Loads one video at a time, when asked.
class PrimaryAdSdk {
public:
    using Extras = std::map<std::string, std::string>;

    struct InitListener {
        std::function<void()> succeeded;
        std::function<void(const std::string& message)> failed;
    };

    static PrimaryAdSdk& get();

    Signal<> loaded;
    Signal<> loadFailed;
    Signal<> rewardEarned;
    Signal<> videoClosed;

    virtual void start(const std::string& appId, const std::string& appKey, InitListener listener) = 0;
    virtual void setDebugLog(bool enabled) = 0;
    virtual void loadRewardedVideo(const std::string& placement, const Extras& extras) = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

protected:
    ~PrimaryAdSdk() = default;
};

/// Keeps a video loaded by itself, and says when it has one.
class SecondaryAdSdk {
public:
    static SecondaryAdSdk& get();

    Signal<> startSucceeded;
    Signal<const std::string&> startFailed;
    Signal<bool> availabilityChanged;
    /// Both pass the scene name that the video was shown for.
    Signal<const std::string&> rewarded;
    Signal<const std::string&> closed;

    virtual void setDebug(bool enabled) = 0;
    virtual void start(const std::string& appId) = 0;
    virtual bool isRewardedVideoReady() const = 0;
    virtual void showRewardedVideo(const std::string& sceneName) = 0;

protected:
    ~SecondaryAdSdk() = default;
};

} // namespace korvanth
