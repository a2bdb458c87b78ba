/*
 * Small stateless steps for the start, the course and the end of a run: keeping objects across
 * scenes, resetting the camera, placing the player, pricing an upgrade and showing the portal.
 */
#include "gameflow/run_steps.h"

#include "actors/player.h"
#include "core/names.h"
#include "engine/content/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "weapons/weapon.h"

namespace korvanth::RunSteps {
namespace {

constexpr int cutInPriority = 2;
constexpr float portalApproachTime = 2;
constexpr float portalLingerTime = 1;

} // namespace

void keepObjectNamed(std::string_view name) {
    if (Object* found = Object::find(name))
        found->keepAcrossScenes();
}

void leaveFor(int buildIndex, const std::vector<Object*>& runObjects) {
    // The marks must go before the load, or the run's objects would live on in the next scene. The
    // list must hold no null.
    for (Object* member : runObjects)
        member->keepAcrossScenes(false);
    Scenes::load(buildIndex);
}

VirtualCamera* restartMainCamera() {
    const Camera* camera = Camera::main();
    if (!camera)
        return nullptr;
    camera->object().setActive(false);
    camera->object().setActive(true);
    return camera->object().component<VirtualCamera>();
}

void prepareEditorView(VirtualCamera* camera, Light2D* globalLight) {
    if (camera)
        camera->follow = nullptr;
    if (globalLight)
        globalLight->intensity = 1;
}

void placeAtSpawnPoint(Player* player) {
    if (const Object* spawnPoint = Object::find(ObjectNames::spawnPoint); spawnPoint && player)
        player->object().setPosition(spawnPoint->position());
}

// The weapon's current level is the index of the price. With prices 10, 25 and 60 and 30 coins,
// level 1 gives 25, level 2 is too dear, and level 3 has no price left. Nothing is deducted here.
std::optional<int> affordableUpgrade(const Weapon* weapon, const std::vector<int>& prices, int pesos) {
    if (!weapon || weapon->weaponLevel < 0 || weapon->weaponLevel >= std::ssize(prices))
        return std::nullopt;
    const int price = prices[weapon->weaponLevel];
    return price <= pesos ? std::optional(price) : std::nullopt;
}

Routine revealPortal(Ref<VirtualCamera> camera, Ref<Object> portal) {
    // Either object may be gone after a wait, so each is tested again before use.
    if (camera) {
        camera->setEnabled(true);
        camera->follow = portal;
        camera->priority += cutInPriority;
    }
    co_await seconds(portalApproachTime);
    if (portal)
        portal->setActive(true);
    co_await seconds(portalLingerTime);
    // Subtracts what was added instead of restoring a saved value, so a change made to the
    // priority meanwhile survives. The camera stays enabled and goes on following the portal.
    if (camera)
        camera->priority -= cutInPriority;
}

} // namespace korvanth::RunSteps
