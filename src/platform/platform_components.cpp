/*
 * Adds the platform's component types to the registry, which lets scenes name them. A new
 * component of these services needs an entry here as well.
 */
#include "platform/platform_components.h"

#include "engine/content/registry.h"
#include "platform/ads/primary_ads_initializer.h"
#include "platform/ads/secondary_ads_initializer.h"
#include "platform/ads/watch_ads_button.h"
#include "platform/auto_upgrader.h"
#include "platform/global_exception_manager.h"
#include "platform/identity/anti_addiction.h"
#include "platform/identity/scene_handler.h"
#include "platform/stand_ins/ad_card.h"
#include "platform/start_menu.h"

namespace korvanth {

void registerPlatformComponents(Registry& registry) {
    registry.add<StartMenu, GlobalExceptionManager, AutoUpgrader, UpgradeConfirmDialog>();
    // `AdsInitializer` is abstract, so no object of exactly this type can be created.
    registry.add<AdsInitializer, PrimaryAdsInitializer, SecondaryAdsInitializer, WatchAdsButton, AdCard>();
    registry.add<Main, SceneHandler>();
}

} // namespace korvanth
