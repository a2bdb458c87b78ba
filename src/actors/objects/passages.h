// The ways through and out of a level: doors, portals to other scenes, stairs within one, and the teleporter.
#pragma once

#include "actors/collectable.h"
#include "engine/assets/sprite.h"

namespace korvanth {

class BoxCollider;
class SceneTranslate;

/// Opens for the player and stays open.
class Door : public Colliderable {
public:
    Sprite doorOpenSprite;

    void describe(Schema& schema) override;
    void OnCollide(Collider& coll) override;
};

/// Saves the run and takes the player to another scene.
class Portal : public Colliderable {
public:
    std::string sceneName;
    /// When not set, the first one on or below this object.
    Ref<korvanth::SceneTranslate> SceneTranslate;

    void describe(Schema& schema) override;
    void start() override;
    void OnCollide(Collider& coll) override;

    // For buttons.
    void ChangeSceneBySelectedLevel();
    void QuitGame();

private:
    void switchTo(const std::string& scene);
};

/// Puts the player down in front of an exit elsewhere in the same scene.
class Portal_Door : public Colliderable {
public:
    /// Its front is upwards, turned by its object's rotation.
    Ref<BoxCollider> boxOUT;

    void describe(Schema& schema) override;
    void OnCollide(Collider& coll) override;
};

/// Opens the status menu when it is used.
class Teleporter : public Collectable {
public:
    bool activated = false;

    void describe(Schema& schema) override;
    void use() override;
};

} // namespace korvanth
