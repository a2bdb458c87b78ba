// The names of objects, tags, layers and messages that rules test, so that scenes and code agree on them in one place.
#pragma once

#include <string_view>

namespace korvanth {

namespace ObjectNames {
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view playerAbsorber = "PlayerAbsorber";
inline constexpr std::string_view uiManager = "UIManager";
inline constexpr std::string_view saveManager = "SaveManager";
inline constexpr std::string_view spawnPoint = "SpawnPoint";
inline constexpr std::string_view mousePosition = "MousePosition";
inline constexpr std::string_view weaponIcon = "WeaponIcon";
inline constexpr std::string_view menu = "Menu";
inline constexpr std::string_view npc = "NPC";
inline constexpr std::string_view loadingScreen = "SCUI";
inline constexpr std::string_view zoomEffect = "ZoomEffect";
inline constexpr std::string_view cameraImpulseSource = "CameraImpulseSource";
} // namespace ObjectNames

/// Words that count wherever they stand in a name.
namespace NameParts {
inline constexpr std::string_view enemy = "enemy";
inline constexpr std::string_view player = "player";
inline constexpr std::string_view absorber = "Absorber";
inline constexpr std::string_view obstacle = "ForestCollision";
inline constexpr std::string_view beam = "beam";
inline constexpr std::string_view arrow = "arrow";
inline constexpr std::string_view rotating = "rotating";
} // namespace NameParts

namespace Tags {
inline constexpr std::string_view fighter = "Fighter";
inline constexpr std::string_view bullet = "Bullet";
inline constexpr std::string_view boss = "boss";
inline constexpr std::string_view trap = "trap";
} // namespace Tags

namespace LayerNames {
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view enemy = "Enemy";
inline constexpr std::string_view weapon = "Weapon";
inline constexpr std::string_view blocking = "Blocking";
inline constexpr std::string_view interactable = "Interactable";
} // namespace LayerNames

namespace Messages {
inline constexpr std::string_view receiveDamage = "ReceiveDamage";
} // namespace Messages

inline bool isEnemyName(std::string_view name) {
    return name.find(NameParts::enemy) != std::string_view::npos;
}

/// Obstacles stop bullets and carry a jumping player.
inline bool isObstacleName(std::string_view name) {
    return name.find(NameParts::obstacle) != std::string_view::npos;
}

} // namespace korvanth
