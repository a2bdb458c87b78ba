// Steps of a run that every game manager takes in the same way. Each is skipped where the scene lacks its object.
#pragma once

#include "engine/scene/ref.h"
#include "engine/time/routine.h"

#include <optional>
#include <string_view>
#include <vector>

namespace korvanth {

class Light2D;
class Object;
class Player;
class VirtualCamera;
class Weapon;

namespace RunSteps {

inline constexpr int menuBuildIndex = 0;

/// Lets the object of that name outlive scene switches.
void keepObjectNamed(std::string_view name);
/// Hands a run's objects back to the scene, so that they go with it, and loads another.
void leaveFor(int buildIndex, const std::vector<Object*>& runObjects);

/// Started afresh, the main camera jumps to its target instead of gliding there. Returns its virtual camera, or null.
VirtualCamera* restartMainCamera();
/// A free camera and full light.
void prepareEditorView(VirtualCamera* camera, Light2D* globalLight);
void placeAtSpawnPoint(Player* player);

/// The price of the weapon's next level, if it has one and the coins suffice.
std::optional<int> affordableUpgrade(const Weapon* weapon, const std::vector<int>& prices, int pesos);
/// The camera cuts to where the portal is about to open, and back.
Routine revealPortal(Ref<VirtualCamera> camera, Ref<Object> portal);

} // namespace RunSteps
} // namespace korvanth
