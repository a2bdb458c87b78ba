/*
 * Fills a Registry by passing it to the registration function of each folder, and keeps one filled
 * instance for the whole program. Code that needs a registry of its own can call
 * registerAllComponents, while allComponents hands out the shared one.
 */
#include "app/components.h"

#include "actors/actors_components.h"
#include "core/core_components.h"
#include "enemies/enemies_components.h"
#include "engine/content/registry.h"
#include "engine/engine_components.h"
#include "gameflow/gameflow_components.h"
#include "games/governance/governance_components.h"
#include "games/inventory/inventory_components.h"
#include "games/minefield/minefield_components.h"
#include "games/restaurant/restaurant_components.h"
#include "games/tiles/tiles_components.h"
#include "platform/platform_components.h"
#include "progression/progression_components.h"
#include "ui/ui_components.h"
#include "weapons/weapons_components.h"

namespace korvanth {

void registerAllComponents(Registry& registry) {
    registerEngineComponents(registry);
    registerCoreComponents(registry);
    registerPlatformComponents(registry);
    registerGameflowComponents(registry);
    registerActorsComponents(registry);
    registerWeaponsComponents(registry);
    registerEnemiesComponents(registry);
    registerProgressionComponents(registry);
    registerUiComponents(registry);
    registerGovernanceComponents(registry);
    registerRestaurantComponents(registry);
    registerTilesComponents(registry);
    registerMineFieldComponents(registry);
    registerInventoryComponents(registry);
}

const Registry& allComponents() {
    // The lambda runs on the first call only, and C++ makes other threads that arrive meanwhile
    // wait for it. The result is const, so a component has to be registered by one of the calls
    // above to be found here.
    static const Registry registry = [] {
        Registry filled;
        registerAllComponents(filled);
        return filled;
    }();
    return registry;
}

} // namespace korvanth
