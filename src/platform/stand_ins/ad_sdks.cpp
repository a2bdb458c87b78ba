// The two ad SDKs, played by the stand-in network. Both give the reward when the card is closed, not when it runs out,
// so that a revived player is not left fighting behind it.
#include "platform/ads/ad_sdks.h"

#include "platform/stand_ins/ad_network.h"

namespace korvanth {
namespace {

const std::string refusal = "the network refused to start";

StandInAdNetwork& network() {
    return StandInAdNetwork::get();
}

class StandInPrimaryAdSdk : public Service, public PrimaryAdSdk {
public:
    void start(const std::string& /*appId*/, const std::string& /*appKey*/, InitListener listener) override {
        network().start([listener](bool started) { started ? listener.succeeded() : listener.failed(refusal); });
    }

    void setDebugLog(bool /*enabled*/) override {}

    void loadRewardedVideo(const std::string& /*placement*/, const Extras& /*extras*/) override {
        network().load([this](bool hasVideo) { hasVideo ? loaded() : loadFailed(); });
    }

    void showRewardedVideo(const std::string& /*placement*/) override {
        network().show([this](bool watched) {
            if (watched)
                rewardEarned();
            videoClosed();
        });
    }
};

class StandInSecondaryAdSdk : public Service, public SecondaryAdSdk {
public:
    void setDebug(bool /*enabled*/) override {}

    void start(const std::string& /*appId*/) override {
        network().start([this](bool started) { started ? startSucceeded() : startFailed(refusal); });
        loadNext();
    }

    bool isRewardedVideoReady() const override { return network().hasVideo(); }

    void showRewardedVideo(const std::string& sceneName) override {
        network().show([this, sceneName](bool watched) {
            if (watched)
                rewarded(sceneName);
            closed(sceneName);
            loadNext();
        });
    }

private:
    void loadNext() {
        network().load([this](bool hasVideo) { hasVideo ? availabilityChanged(true) : loadNext(); });
    }
};

} // namespace

PrimaryAdSdk& PrimaryAdSdk::get() {
    return World::current().service<StandInPrimaryAdSdk>();
}

SecondaryAdSdk& SecondaryAdSdk::get() {
    return World::current().service<StandInSecondaryAdSdk>();
}

} // namespace korvanth
