#include "walk.h"

#include "engine/input/input.h"
#include "engine/system/text.h"
#include "engine/time/time.h"
#include "lookup.h"
#include "play.h"

namespace korvanth::drive {
namespace {

/// Holds the keys for the nearest of the eight directions; for the zero vector, none.
void steer(Vec2 direction) {
    constexpr float halfSector = 0.38f; // The sine of 22.5 degrees.
    constexpr std::pair<Key, Vec2> keys[]{{Key::D, {1, 0}}, {Key::A, {-1, 0}}, {Key::W, {0, 1}}, {Key::S, {0, -1}}};
    for (const auto& [key, way] : keys)
        if (const bool wanted = dot(direction.normalized(), way) > halfSector; wanted != Input::held(key))
            Input::post(wanted ? InputEvent::keyDown(key) : InputEvent::keyUp(key));
}

/// Feels its way round obstacles: each time that the walker is stuck, it turns aside, for longer and the other way.
class Detour {
public:
    /// The degrees to turn away from the straight line.
    float turn(Vec2 position) {
        constexpr float lookSeconds = 0.3f;
        constexpr float leastProgress = 0.03f;
        if (Time::now() >= nextLook_) {
            if (lastPosition_ && distance(*lastPosition_, position) < leastProgress)
                asideUntil_ = Time::now() + lookSeconds * static_cast<float>(++attempts_);
            lastPosition_ = position;
            nextLook_ = Time::now() + lookSeconds;
        }
        return Time::now() >= asideUntil_ ? 0.f : attempts_ % 2 == 0 ? 90.f : -90.f;
    }

private:
    std::optional<Vec2> lastPosition_;
    float nextLook_ = 0;
    float asideUntil_ = 0;
    int attempts_ = 0;
};

} // namespace

void walk(Play& play, Words goal, float reach, double seconds) {
    const bool toPoint = goal.size() == 3 && goal[0] == "world";
    const Vec2 point = toPoint ? Vec2{parseFloat(goal[1]), parseFloat(goal[2])} : Vec2{};
    const Ref<Object> target = toPoint ? nullptr : &findObject(sentence(goal));
    if (target && !target->isActiveInWorld())
        throw Failure(target->path() + " is inactive");
    const Ref<Object> player = &findObject("/Player");

    Detour detour;
    Vec2 gap;
    const auto steerOrArrive = [&] {
        if (!toPoint && (!target || !target->isActiveInWorld()))
            return true;
        if (!player)
            throw Failure("the player is gone");
        gap = (toPoint ? point : target->position().xy()) - player->position().xy();
        if (gap.length() <= reach)
            return true;
        steer(gap.rotated(detour.turn(player->position())));
        return false;
    };
    if (!play.waitUntil(steerOrArrive, seconds))
        throw Failure(fmt::format("the player is still {:.2f} away, at time scale {}", gap.length(), Time::scale()));
    steer({});
    play.step();
}

} // namespace korvanth::drive
