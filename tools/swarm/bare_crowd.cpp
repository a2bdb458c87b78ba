/*
 * Builds a crowd from boxes: a player that nothing here moves, enemies that steer towards it, and
 * bullets that fly straight and come back in at the far side. Enemies and bullets run routines
 * that act, wait and act again, and add the overlaps they find to one counter in BareCrowd.
 * Nothing here removes an object, so present() can give the size asked for.
 */
#include "crowd.h"

#include "app/options.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/math/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

// Centred on the origin, so coordinates run from -10 to 10.
constexpr float fieldSize = 20;
constexpr float actorSize = 0.2f;
constexpr float bulletSize = 0.06f;
constexpr float enemySpeed = 0.5f;
// The way covered in one moveInterval: 0.04 every 0.04 seconds is about 1 unit a second.
constexpr float bulletStride = 0.04f;

// In seconds.
constexpr float thinkInterval = 0.05f;
constexpr float moveInterval = 0.04f;
constexpr float pollInterval = 0.1f;

/// The first wait of a routine that repeats, so that a crowd does not act all in one frame.
Wait staggered(float interval) {
    return seconds(Random::range(0.f, interval));
}

/// Counts what its collider overlaps.
class Seeker : public Component {
public:
    // Needs the collider already on the object, and must come before the first poll, which writes
    // through hits_.
    void aim(LayerMask layers, long& hits) {
        collider_ = object().component<Collider>();
        filter_.layers = layers;
        hits_ = &hits;
    }

protected:
    // Only the count is used; found_ just receives the colliders. An overlap that lasts counts
    // again at each poll.
    void poll() { *hits_ += static_cast<long>(collider_->overlap(filter_, found_)); }

private:
    Ref<Collider> collider_;
    ContactFilter filter_;
    long* hits_ = nullptr;
    std::array<Collider*, 10> found_{};
};

class Chaser : public Seeker {
public:
    Ref<Object> player;

    void start() override { startRoutine(think(&object().addComponent<Rigidbody>())); }

private:
    Routine think(Ref<Rigidbody> body) {
        co_await staggered(thinkInterval);
        while (true) {
            poll();
            // Set anew at each thought; until the next one, the course is not corrected if the
            // player has moved.
            body->velocity = (player->position().xy() - object().position().xy()).normalized() * enemySpeed;
            co_await seconds(thinkInterval);
        }
    }
};

class Shot : public Seeker {
public:
    /// The share of its life that has passed: the least that a real bullet works out in every frame.
    float age = 0;
    // Only scales age. No shot ends at it: at 15 seconds, age is 1.5.
    float lifetime = 10;

    void start() override {
        startRoutine(fly(Vec2::fromAngle(Random::range(0.f, 360.f)) * bulletStride));
        startRoutine(watch());
    }
    void update() override { age = Time::now() / lifetime; }

private:
    static float wrapped(float coordinate) {
        // 10.03 becomes -9.97, and -10.03 becomes 9.97. One shift is enough, as a stride is far
        // shorter than the field.
        return std::abs(coordinate) > fieldSize / 2 ? coordinate - sign(coordinate) * fieldSize : coordinate;
    }

    Routine fly(Vec2 stride) {
        co_await staggered(moveInterval);
        while (true) {
            const Vec2 next = object().position().xy() + stride;
            object().moveTo({wrapped(next.x), wrapped(next.y)});
            co_await seconds(moveInterval);
        }
    }

    Routine watch() {
        co_await staggered(pollInterval);
        while (true) {
            poll();
            co_await seconds(pollInterval);
        }
    }
};

Vec2 randomPlace() {
    return Vec2{Random::value() - 0.5f, Random::value() - 0.5f} * fieldSize;
}

/// Each kind sits on the layer of its name.
BoxCollider& addBox(const std::string& kind, Vec2 place, float size) {
    Object& object = Object::create(kind);
    object.setLayer(Layer::named(kind));
    object.moveTo(place);
    auto& box = object.addComponent<BoxCollider>();
    box.setSize({size, size});
    return box;
}

class BareCrowd : public Crowd {
public:
    explicit BareCrowd(CrowdSize size) : size_(size) {
        // Made first, as each chaser keeps a reference to it. The world exists by now, since
        // members are built before this body runs.
        Object& player = addBox("Player", {}, actorSize).object();
        for (int i = 0; i < size.enemies; ++i) {
            auto& chaser = addBox("Enemy", randomPlace(), actorSize).object().addComponent<Chaser>();
            chaser.player = &player;
            chaser.aim(LayerMask::of("Player"), hits_);
        }
        for (int i = 0; i < size.bullets; ++i) {
            BoxCollider& box = addBox("Bullet", randomPlace(), bulletSize);
            box.setIsTrigger(true);
            box.object().addComponent<Shot>().aim(LayerMask::of("Player") | LayerMask::of("Enemy"), hits_);
        }
    }

    long hits() const override { return hits_; }
    CrowdSize present() const override { return size_; }

private:
    CrowdSize size_;
    // Declared before the world and so destroyed after it: the components hold its address.
    long hits_ = 0;
    Registry registry_;
    Content content_{shippedContentFolder(), ""};
    World world_{registry_, content_, {}};
};

} // namespace

std::unique_ptr<Crowd> makeBareCrowd(CrowdSize size) {
    return std::make_unique<BareCrowd>(size);
}

} // namespace korvanth
