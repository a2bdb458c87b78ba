// A fixture with the least that enemies and skills need: a game manager, a save, a camera that shows 6.4 by 3.6 units,
// and an unarmed player at the origin. It uses the common content, under any edition's identifier.
#pragma once

#include "actors/player.h"
#include "app/components.h"
#include "enemies/enemy.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"
#include "support/world_test.h"

#include <filesystem>

namespace korvanth {

// The constructor enters one edition, so a test starts with a complete arena. A test that needs
// another calls enter() and has to fetch its objects again.
class ArenaTest : public WorldTest {
protected:
    ArenaTest() {
        // Comes before any build(), which finds components by their registered names.
        registerAllComponents(registry);
        // Links the real content into the temporary folder once; enter() adds the edition files
        // beside it. The path is made absolute because a relative target would be looked up from
        // the link's own folder.
        std::filesystem::create_directory_symlink(std::filesystem::absolute("content/common"),
                                                  contentFolder_.path() + "/common");
        enter("karnovel");
    }

    /// Begins anew as that edition.
    void enter(const std::string& edition) {
        // Written before begin(), which is given this folder and the edition's name.
        files::write(
            fmt::format("{}/editions/{}/edition.yaml", contentFolder_.path(), edition),
            fmt::format("{{identifier: com.korvanth.{}, title: Arena, summary: Arena, scenes: [Level]}}", edition));
        begin(edition, contentFolder_.path());
        build("{name: Main Camera, Camera: {}, VirtualCamera: {}}");
        build("{name: SaveManager, SaveManager: {}}");
        build("{name: SpawnPoint}");
        build(R"({name: Player, tag: Fighter, layer: Player, BoxCollider: {size: 0.2, isTrigger: true},
                  Player: {maxHitPoint: 1000, createWeaponAtStart: false, hand: Hand, weapons: [Rifle]},
                  children: [{name: Hand}, {name: Rifle, active: false, Weapon: {name: amulet}}]})");
        // Built after the player and the save manager, to which it refers by path.
        build(R"({name: GameManager, GameManager: {player: /Player, SaveManager: /SaveManager, networkingEnabled: false,
                  xpTableText: "100000\n100000", coin: $pickups/coin, expItem: $pickups/exp,
                  bloodBag: $pickups/blood_bag}})");
        runFrames();
    }

    // Looks the instance up at each call, so it finds the manager that the latest enter() built.
    static GameManager& game() { return *GameManager::instance; }
    static Player& player() { return *game().player; }

    static void setDifficulty(int difficulty) {
        // enter() builds no level manager, so it is added on first use and kept for later calls.
        if (!main::LevelManager::Instance)
            build("{name: LevelManager, main.LevelManager: {}}");
        main::LevelManager::Instance->setDifficulty(difficulty);
    }

    static void hit(Object& target, int amount) {
        Damag blow;
        blow.damageAmount = amount;
        blow.sendTo(target);
    }

    template <class T>
    static int count() {
        return static_cast<int>(Object::findAll<T>().size());
    }

private:
    files::TemporaryFolder contentFolder_;
};

// The tolerance is a distance, not a limit for each axis: an offset of 3 and 4 needs a tolerance
// of 5.
MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is " << toText(Vec2(arg));
    return distance(Vec2(arg), Vec2{static_cast<float>(x), static_cast<float>(y)}) <= tolerance;
}

} // namespace korvanth
