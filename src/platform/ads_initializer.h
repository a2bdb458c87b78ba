// The rewarded-ad service. It keeps an ad loaded, shows it on request and grants what it was watched for; a binding
// derives from it and supplies the calls on one SDK. The first enabled one serves until the program ends.
#pragma once

#include "engine/scene/component.h"
#include "platform/ads_intention.h"
#include "platform/game_host.h"

#include <optional>

namespace korvanth {

class AdsInitializer : public Component {
public:
    static inline Ref<AdsInitializer> Instance;

    bool adsReady = false;
    /// Failed loads since the last one that succeeded.
    int retryTimes = 0;
    /// It stays as it is after the reward.
    AdsIntention currentAdsIntention = AdsIntention::None;
    /// Shown when neither an open page nor a level has dialogs of its own.
    Ref<Object> adsLoadingDialog;
    Ref<Object> adsNotWorkingConfirmDialog;
    /// Switched off while its request is pending.
    Ref<Object> lastWatchAdsButton;

    /// Asks for an ad at once, as a revive or an undo does; without an intention, for the one already set. The dialog
    /// is shown when no ad is ready or there is no service. A game mode hears of its reward through
    /// `Seams::adRewarded`.
    static void requestAd(Object* notWorkingDialog, std::optional<AdsIntention> intention = {});

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;

    virtual std::string getPlacementId() const = 0;
    /// Both are scrambled; see `Util::decode`.
    virtual std::string getAppidEncoded() const = 0;
    virtual std::string getSecretEncoded() const = 0;
    virtual void initSDK() = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd() = 0;
    /// A binding calls this one first, then subscribes to its SDK.
    virtual void InitializeAds();

    // The requests of buttons, which wait a little for an ad. `button` is the one that was pressed, if any.

    /// Only coins and popularity can be asked for in this way.
    void tryAction(AdsIntention intention, bool pauseGameWhenPlayAds, Object* button = nullptr);
    void tryFetchCoin(bool pauseGameWhenPlayAds, Object* button = nullptr);
    void tryFetchRating(bool pauseGameWhenPlayAds, Object* button = nullptr);
    Routine waitPlayAds(bool pauseGameWhenPlayAds);

    // What the binding reports

    void OnAdLoad(bool available);
    void OnAdLoadFailure();
    void OnReward();
    void OnAdClose();

    /// Adds to the wallet without saving.
    void changeCurrency(int amount);

private:
    void fetch(AdsIntention intention, bool pauseGameWhenPlayAds, Object* button);
    AdDialogs currentDialogs() const;
    Routine retryLoad(float delay);
    void grantCoins();
};

} // namespace korvanth
