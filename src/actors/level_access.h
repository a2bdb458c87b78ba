// The parts of the running level that actors reach for. Each may be missing, as in a scene without an interface, and
// the step that wanted it is then skipped.
#pragma once

#include "core/names.h"
#include "engine/math/vector.h"

#include <string_view>

namespace korvanth {

class Component;
class Player;
class UIManager;
class Volume;

UIManager* levelInterface();
Player* levelPlayer();
void refreshInterface();

/// The player's body, as opposed to its pickup radius.
bool isPlayerBody(const Component& collider);

/// The shake runs as a routine of `cause`.
void shakeCamera(Component& cause, std::string_view sourceName = ObjectNames::cameraImpulseSource);
/// Lets the volume's animator fade it in or out.
void fadeVolume(Volume* volume, bool show);

/// An empty name plays nothing.
void playSound(std::string_view name, bool loop = false);
void playSoundAt(std::string_view name, Vec3 position);

} // namespace korvanth
