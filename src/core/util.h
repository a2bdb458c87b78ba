// Small helpers that many rules share. More of `Util` is in script_text.h and zoom_fade.h, and with the game types that
// a helper needs.
#pragma once

#include "engine/math/vector.h"
#include "engine/time/routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

class Component;
class Object;
class Tilemap;

namespace Util {

// The main camera's view, in world units: its bottom left corner, its top right corner and its middle.
Vec3 screenBl();
Vec3 screenTr();
Vec3 screenCenter();
/// Further than `threshold` beyond an edge of the view.
bool isOutOfScreen(Vec2 position, float threshold = 0);
/// The world point under the mouse or the first finger.
Vec2 mouseWorldPosition();

/// The direction from `b` to `a`, in degrees from -180 to 180.
inline float AngleBetweenTwoPoints(Vec2 a, Vec2 b) {
    return (a - b).angle();
}
float AngleBetweenObjectAndMouse(const Object& object);

/// An index drawn by weight, or -1 when no weight is positive.
int GetRandomWeightedIndex(const std::vector<float>& weights);
/// The cells of a rectangle that hold a tile, column by column.
std::vector<Vec2i> getValidTilePositions(const Tilemap& tileMap, int xStart, int yStart, int width, int height);
bool isSpellCardWeaponName(std::string_view name);
/// 0.05 gives "05.00%".
std::string percentageFormat(float value);

/// Asks now and then every 0.05 s of game time, and calls back once. The wait belongs to `caller`, or else to the game
/// manager.
void waitForPredicate(std::function<bool()> predicate, std::function<void()> callback, Component* caller = nullptr);

/// Fires the camera impulse source on the object of that name, if there is one, and waits a moment.
Routine cameraShake(std::string sourceName, bool unscaleTime = false);

} // namespace Util
} // namespace korvanth
