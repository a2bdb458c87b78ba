// The ad service on the second SDK. That one loads by itself and reports no failures, so nothing is ever retried here.
#pragma once

#include "platform/ads_initializer.h"

namespace korvanth {

class SecondaryAdsInitializer : public AdsInitializer {
public:
    void describe(Schema& schema) override;

    std::string getPlacementId() const override;
    std::string getAppidEncoded() const override;
    std::string getSecretEncoded() const override;
    void initSDK() override;
    void LoadAd() override {}
    void ShowAd() override;
    void InitializeAds() override;

    /// Renames the object of the log's switch.
    void setManagerName(const std::string& name);
};

} // namespace korvanth
