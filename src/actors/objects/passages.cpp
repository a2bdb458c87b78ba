/*
 * Reacts to the player's body touching a passage, or to its use, with a new picture, a change of
 * scene, a shift to an exit or the menu. Portal sends its scene changes through switchTo, which
 * prefers the SceneTranslate that was set or found in start and otherwise loads the scene
 * directly. Portal_Door stays in the scene and sets the body down in front of its exit.
 */
#include "actors/objects/passages.h"

#include "actors/level_access.h"
#include "core/editions.h"
#include "core/scene_translate.h"
#include "engine/content/scenes.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"
#include "ui/ui_manager.h"

namespace korvanth {
namespace {

constexpr std::string_view pellandorSceneFolder = "_Scenes/ysmarine/";
/// Far enough from an exit not to fall straight back through it.
constexpr float exitClearance = 0.2f;

/// Only an exit that faces along an axis has a front.
Vec2 frontOf(const Object& exit) {
    constexpr std::array<Vec2, 4> byQuarterTurn{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
    // Brings turns of either sign into 0 to 359: -90 becomes 270, whose entry is the front {1, 0}.
    const int degrees = (roundToInt(exit.rotation()) % 360 + 360) % 360;
    // At 45 degrees there is no front, so the body lands on the exit itself.
    return degrees % 90 == 0 ? byQuarterTurn[degrees / 90] : Vec2{};
}

} // namespace

void Door::describe(Schema& schema) {
    Colliderable::describe(schema);
    KORVANTH_SETTINGS(schema, doorOpenSprite);
}

void Door::OnCollide(Collider& coll) {
    if (auto* picture = object().component<SpriteRenderer>(); picture && isPlayerBody(coll))
        picture->sprite = doorOpenSprite;
}

void Portal::describe(Schema& schema) {
    Colliderable::describe(schema);
    KORVANTH_SETTINGS(schema, sceneName, SceneTranslate);
    KORVANTH_OPERATIONS(schema, &Portal::ChangeSceneBySelectedLevel, &Portal::QuitGame);
}

void Portal::start() {
    Colliderable::start();
    if (!SceneTranslate) {
        SceneTranslate = object().componentInChildren<korvanth::SceneTranslate>();
        Log::info("try finding SceneTranslate in children, result: {0}, is null: {1}",
                  SceneTranslate ? SceneTranslate->object().name() : "", !SceneTranslate);
    }
    if (boxCollider)
        boxCollider->setEnabled(true);
}

void Portal::OnCollide(Collider& coll) {
    if (!isPlayerBody(coll))
        return;
    if (GameManager::instance)
        GameManager::instance->SaveState(1);
    // Switched off before the scene changes, so that a body still standing here does not set off a
    // second change.
    boxCollider->setEnabled(false);
    Log::info("SceneTranslate is null: {0}", !SceneTranslate);
    switchTo(sceneName);
}

void Portal::ChangeSceneBySelectedLevel() {
    // A level of 3 asks for the scene 3, or _Scenes/ysmarine/3 in the pellandor edition. Unlike a
    // contact, this does not save the state first.
    if (const main::LevelManager* run = main::LevelManager::Instance)
        switchTo(fmt::format("{}{}", isEdition(Editions::pellandor) ? pellandorSceneFolder : "", run->level));
}

void Portal::QuitGame() {
    Application::quit();
}

void Portal::switchTo(const std::string& scene) {
    if (SceneTranslate)
        SceneTranslate->ChangeToScene(scene);
    else
        Scenes::load(scene);
}

void Portal_Door::describe(Schema& schema) {
    Colliderable::describe(schema);
    KORVANTH_SETTINGS(schema, boxOUT);
}

void Portal_Door::OnCollide(Collider& coll) {
    if (!isPlayerBody(coll) || !boxOUT)
        return;
    const Object& exit = boxOUT->object();
    // With an exit at (4, 2) turned by 180 degrees, the body lands at (4, 1.8).
    coll.object().setPosition(withDepth(exit.position().xy() + frontOf(exit) * exitClearance));
}

void Teleporter::describe(Schema& schema) {
    Collectable::describe(schema);
    KORVANTH_SETTINGS(schema, activated);
}

void Teleporter::use() {
    // Set even where there is no interface to show a menu.
    activated = true;
    if (UIManager* ui = levelInterface()) {
        ui->toggleMenu();
        ui->pressedInteractKey = false;
    }
}

} // namespace korvanth
