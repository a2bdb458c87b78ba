/*
 * Forwards the clicks of its button to the ad service, which is looked up at each click, so it may
 * be created later than the button; without one, a click does nothing.
 */
#include "platform/ads/watch_ads_button.h"

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "platform/ads_initializer.h"

namespace korvanth {

void WatchAdsButton::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, intention, pauseGameWhenPlayAds);
}

void WatchAdsButton::start() {
    if (Button* button = object().component<Button>())
        button->onClick.add(*this, [this] {
            if (AdsInitializer::Instance)
                AdsInitializer::Instance->tryAction(intention, pauseGameWhenPlayAds, &object());
        });
}

} // namespace korvanth
