// A bare level with a plain bullet, in which tests arm the player or an enemy. Nothing fires unless a test says so.
#pragma once

#include "actors/actors_test.h"
#include "enemies/enemy.h"
#include "weapons/flaming_sword.h"
#include "weapons/ranged_weapon.h"

namespace korvanth {

class WeaponsTest : public ActorsTest {
protected:
    /// The player's weapon at the origin, pointing along +x. `more` adds lines to its object.
    template <class T = RangedWeapon>
    T& arm(const std::string& settings = "", const std::string& more = "") {
        return give<T>(player->object(), settings, more);
    }

    /// An enemy that stands still, by default two units to the player's left. Like the game's, it takes hits of any
    /// element.
    static main::Enemy& addEnemy(Vec2 place = {-2, 0}) {
        return spawn<main::Enemy>(fmt::format(R"(
            name: Test enemy
            tag: Fighter
            layer: Enemy
            position: [{}, {}]
            BoxCollider: {{size: 0.2}}
            SpriteRenderer: {{}}
            main.Enemy: {{maxHitPoint: 100, ImmuneTime: 0, enableHpRegen: false, enablePushWhenDamaged: false,
                         enablePatrolling: false, triggerLength: 0, needDisableOutOfScreen: false,
                         immuneElementType: None}})",
                                              place.x, place.y));
    }

    RangedWeapon& armEnemy(const std::string& settings = "") {
        enemy = &addEnemy();
        return give<RangedWeapon>(enemy->object(), settings, "");
    }

    /// An object to copy from: it is active itself, but held by one that is not.
    static Object& mould(const std::string& yaml) {
        return *build("{name: Moulds, active: false, children: [" + yaml + "]}").children().front();
    }

    static Object& bulletMould(const std::string& settings = "", const std::string& more = "") {
        return mould("{name: Shot, tag: Bullet, layer: Bullet, CircleCollider: {radius: 0.1, isTrigger: true}, "
                     "SpriteRenderer: {}, FlamingSword: {checkCollideInterval: 0.04, destroyDelay: 0.1, " +
                     settings + "}, " + more + "}");
    }

    /// One attack with this pattern, and the frame in which its bullets arm themselves.
    static void fire(RangedWeapon& gun, const std::string& pattern = "") {
        gun.fullModeText = pattern;
        gun.NormalAttack();
        runFrames();
    }

    static std::vector<FlamingSword*> flying() {
        std::vector<FlamingSword*> bullets = Object::findAll<FlamingSword>();
        std::erase_if(bullets, [](const FlamingSword* bullet) { return bullet->isSpent(); });
        return bullets;
    }

    static std::vector<float> each(const std::function<float(const FlamingSword&)>& read) {
        std::vector<float> values;
        for (const FlamingSword* bullet : flying())
            values.push_back(read(*bullet));
        return values;
    }

    static float heading(const FlamingSword& bullet) { return bullet.direction().angle(); }

    static auto areNear(const std::vector<float>& values) {
        return testing::Pointwise(testing::FloatNear(0.01f), values);
    }

    Ref<main::Enemy> enemy;

private:
    template <class T>
    static T& give(Object& owner, const std::string& settings, const std::string& more) {
        T& weapon = build<T>(fmt::format("name: Gun\n{}: {{weaponSwing: false, criticalProbability: 0, {}}}\n{}",
                                         typeOf<T>().name, settings, more));
        weapon.object().setPosition(owner.position());
        weapon.setOwner(&owner);
        weapon.bullet = &bulletMould();
        runFrames();
        return weapon;
    }
};

} // namespace korvanth
