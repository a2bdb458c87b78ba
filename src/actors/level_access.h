// The parts of the running level that actors, weapons and enemies reach for: the narrow door to the game manager and
// the interface above them. Each may be missing, as in a scene without an interface, and the step that wanted it is
// then skipped.
#pragma once

#include "core/names.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvanth {

class Component;
class Player;
class UIManager;
class VirtualCamera;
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

// The run

/// 1 outside a level.
int levelNumber();
/// 1 without a keeper of the levels.
float levelDifficultyRatio();
/// The last enemy has fallen.
void finishLevel();
/// Counts a kill for the run, after granting its experience if it brings some.
void countKill(std::optional<int> experience, bool elite);
void grantExperience(int experience);
/// Rises and fades in the level's floating text.
void showLevelText(const std::string& words, int fontSize, Color color, Vec3 position, Vec3 motion, float duration);
/// See `GameManager::setTimeScale`.
void setGameTimeScale(float scale);

// A boss's entrance and fall

VirtualCamera* levelBossCamera();
VirtualCamera* levelBossDeathCamera();
/// The middle of the level's map.
Vec3 levelMapCenter();
/// The interface darkens the screen that many times, in real time.
void blinkScreen(int blinks);
/// The story's dialogue box.
bool hasLevelDialogue();
void startLevelDialogue(const std::string& key);
bool isLevelDialogueOpen();

} // namespace korvanth
