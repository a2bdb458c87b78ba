/*
 * Loads one of four scenes by its fixed name and offers the same calls as named operations.
 */
#include "core/scene_loader.h"

#include "engine/content/scenes.h"
#include "engine/scene/schema.h"

namespace korvanth {

void SceneLoader::LoadMainMenu() {
    Scenes::load("Menu");
}

void SceneLoader::LoadLevel() {
    Scenes::load("Level");
}

void SceneLoader::LoadGameOver() {
    Scenes::load("GameOver");
}

void SceneLoader::LoadWin() {
    Scenes::load("Win");
}

void SceneLoader::describe(Schema& schema) {
    Component::describe(schema);
    // The methods are static, so each lambda takes the component only to fit the operation's form
    // and ignores it.
    schema.operation("LoadMainMenu", [](SceneLoader&) { LoadMainMenu(); });
    schema.operation("LoadLevel", [](SceneLoader&) { LoadLevel(); });
    schema.operation("LoadGameOver", [](SceneLoader&) { LoadGameOver(); });
    schema.operation("LoadWin", [](SceneLoader&) { LoadWin(); });
}

} // namespace korvanth
