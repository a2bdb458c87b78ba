// The ad service on the first SDK, which most editions use.
#pragma once

#include "platform/ads_initializer.h"

namespace korvanth {

class PrimaryAdsInitializer : public AdsInitializer {
public:
    std::string getPlacementId() const override;
    std::string getAppidEncoded() const override;
    std::string getSecretEncoded() const override;
    void initSDK() override;
    void LoadAd() override;
    void ShowAd() override;
    void InitializeAds() override;
};

} // namespace korvanth
