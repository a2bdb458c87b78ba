/*
 * Builds a crowd from the game's own enemies and weapons. The constructor parses the arena, adds
 * turrets in proportion to the bullets asked for, and steps the world until their rings fill the
 * air. Only then does it attach a Reinforcer, which asks the spawner for whatever its list of
 * enemies lacks, so the crowd arrives while the caller steps the world. Reinforcer and counters
 * reach the game through static instances, so the arena has to be built first.
 */
#include "crowd.h"

#include "actors/player.h"
#include "app/components.h"
#include "app/options.h"
#include "enemies/enemy_spawner.h"
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "gameflow/game_manager.h"
#include "weapons/flaming_sword.h"

#include <fmt/core.h>

namespace korvanth {
namespace {

/// Each turret fires a ring of ten every second, and about four rings are in the air at a time.
constexpr int bulletsPerTurret = 40;
constexpr int framesToFillTheAir = 7 * 60;
constexpr float turretSpread = 5;

/// The camera sees the whole field, so that no enemy is spared its work for being out of sight.
constexpr const char* arena = R"(
name: Arena
children:
  - {name: Main Camera, Camera: {}, VirtualCamera: {orthographicSize: 11}}
  - {name: SaveManager, SaveManager: {}}
  - {name: SpawnPoint}
  - {name: Player, from: actors/player, Player: {maxHitPoint: 1000000}}
  - name: GameManager
    from: level/game_manager
    GameManager: {player: Player, SaveManager: SaveManager, networkingEnabled: false,
                  showChooseSkillPanelWhenLevelUp: false}
  - name: EnemySpawner
    from: level/spawner
    main.EnemySpawner:
      {autoStartSpawn: false, spawnAreaType: Fixed, horizontalBoundary: [-10, 10], verticalBoundary: [-10, 10]}
)";

// A format string: doubled braces come out as single ones, and the three bare pairs take x, y and
// the delay before the first shot.
constexpr const char* turret = R"(
name: Turret enemy
position: [{}, {}]
Fighter: {{}}
children:
  - name: Gun
    from: weapons/enemy_ring
    RangedWeapon: {{startAttackDelay: {}, swingCoolDown: 1, bulletSpeed: 1, shootDistance: 4.9, needBulletHint: false}}
)";

/// Replaces the fallen from the pools.
class Reinforcer : public Component {
public:
    int enemies = 0;

    void update() override {
        main::EnemySpawner& spawner = *main::EnemySpawner::Instance;
        // The signed size lets a surplus come out negative and be skipped. With 500 wanted and 480
        // listed, the wave reads "20,1,0"; a gap above maxCount is closed over several updates.
        if (const auto missing = enemies - std::ssize(spawner.enemyInstances); missing > 0)
            spawner.parseWaveAndGenerateEnemy(fmt::format("{},1,0", std::min<long>(missing, WaveLine::maxCount)));
    }
};

class GameCrowd : public Crowd {
public:
    explicit GameCrowd(CrowdSize size) {
        Object& root = build(arena);
        // Whole turrets only: 100 bullets give two turrets, and fewer than 40 give none.
        for (int i = 0; i < size.bullets / bulletsPerTurret; ++i)
            build(fmt::format(turret, Random::range(-turretSpread, turretSpread),
                              Random::range(-turretSpread, turretSpread), Random::value()));
        for (int frame = 0; frame < framesToFillTheAir; ++frame)
            world_.step(frameSeconds);
        root.addComponent<Reinforcer>().enemies = size.enemies;
    }

    /// Kills, and hit points that the player has lost.
    long hits() const override { return GameManager::instance->killCount() + GameManager::instance->hpLosed; }

    CrowdSize present() const override {
        return {static_cast<int>(main::EnemySpawner::Instance->enemyInstances.size()),
                static_cast<int>(Object::findAll<FlamingSword>().size())};
    }

private:
    Object& build(const std::string& yaml) { return Scenes::build(Node::parse(yaml, "swarm", &content_)); }

    // Declared before the world, which takes its path, so the folder is also destroyed after the
    // world.
    files::TemporaryFolder saves_;
    Content content_{shippedContentFolder(), ""};
    World world_{allComponents(), content_, {.persistentFolder = saves_.path()}};
};

} // namespace

std::unique_ptr<Crowd> makeGameCrowd(CrowdSize size) {
    return std::make_unique<GameCrowd>(size);
}

} // namespace korvanth
