// Lets the button on its object ask for an ad that pays coins or popularity.
#pragma once

#include "engine/scene/component.h"
#include "platform/ads_intention.h"

namespace korvanth {

class WatchAdsButton : public Component {
public:
    AdsIntention intention = AdsIntention::None;
    bool pauseGameWhenPlayAds = false;

    void describe(Schema& schema) override;
    void start() override;
};

} // namespace korvanth
