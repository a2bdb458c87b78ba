#include "platform/ads/watch_ads_button.h"

#include "engine/scene/schema.h"
#include "platform/ads_initializer.h"
#include "ui/widgets/ui_button.h"

namespace korvanth {

void WatchAdsButton::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, intention, pauseGameWhenPlayAds);
}

void WatchAdsButton::start() {
    onOwnButtonClick(*this, [this] {
        if (AdsInitializer::Instance)
            AdsInitializer::Instance->tryAction(intention, pauseGameWhenPlayAds, &object());
    });
}

} // namespace korvanth
