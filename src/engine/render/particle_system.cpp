/*
 * Emits, moves and draws short-lived sprites. An update first moves the living particles, then
 * lets out those that are due, so a new one has not yet left its starting point when it is first
 * drawn. `owed_` links playing to emission: the burst and the rate add to it, and each whole unit
 * becomes one call of `emit`. Particles move in every state, which lets them live on after `stop`;
 * a single round passes through `Fading` until its last particle is gone.
 */
#include "engine/render/particle_system.h"

#include "engine/render/effects/soft_dot.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr std::size_t maxParticles = 1000;

} // namespace

void ParticleSystem::describe(Schema& schema) {
    Drawable::describe(schema);
    KORVANTH_SETTINGS(schema, duration, loop, playOnStart, realTime, followsObject, rate, burst, radius, direction,
                      spread, lifetime, speed, size, spin, endScale, gravity, drag, fade, startColor, sprite);
    KORVANTH_OPERATIONS(schema, &ParticleSystem::play, &ParticleSystem::stop, &ParticleSystem::restart);
    schema.property("isPlaying", &ParticleSystem::isPlaying);
    schema.property("particleCount", &ParticleSystem::particleCount);
}

void ParticleSystem::onCreate() {
    // Seeding with the component's id gives each id its own repeatable sequence.
    random_ = RandomSequence(static_cast<std::uint64_t>(id()));
}

void ParticleSystem::onEnable() {
    if (playOnStart)
        beginEmitting();
}

void ParticleSystem::onDisable() {
    state_ = State::Stopped;
    particles_.clear();
}

void ParticleSystem::update() {
    const float seconds = realTime ? Time::realDelta() : Time::delta();
    advanceParticles(seconds);
    if (state_ == State::Emitting)
        emitDue(seconds);
    // Comes after `emitDue`, so a round that ends with nothing alive stops in the same update.
    if (state_ == State::Fading && particles_.empty())
        state_ = State::Stopped;
}

void ParticleSystem::play() {
    for (ParticleSystem* layer : object().componentsInChildren<ParticleSystem>())
        layer->beginEmitting();
}

void ParticleSystem::stop() {
    for (ParticleSystem* layer : object().componentsInChildren<ParticleSystem>())
        layer->state_ = State::Stopped;
}

void ParticleSystem::restart() {
    // `beginEmitting` returns early for a system that is still emitting, so without this there
    // would be no new round and no burst.
    stop();
    for (ParticleSystem* layer : object().componentsInChildren<ParticleSystem>())
        layer->particles_.clear();
    play();
}

void ParticleSystem::beginEmitting() {
    if (state_ == State::Emitting)
        return;
    state_ = State::Emitting;
    elapsed_ = 0;
    // The burst waits for the update, so that whoever plays the system can still place and colour it.
    owed_ = float(burst);
}

void ParticleSystem::emitDue(float seconds) {
    // A single round counts only the time left in it: with a duration of 1 and 0.95 elapsed, a
    // step of 0.1 adds 0.05 seconds' worth.
    owed_ += rate * (loop ? seconds : std::min(seconds, duration - elapsed_));
    for (; owed_ >= 1 && particles_.size() < maxParticles; --owed_)
        emit();
    // The fraction carries over: at a rate of 10 and steps of 0.016, the seventh step reaches
    // 1.12, emits one and keeps 0.12. Whole particles held back by the cap are dropped, not
    // emitted later.
    owed_ -= std::floor(owed_);

    elapsed_ += seconds;
    if (elapsed_ < duration)
        return;
    if (loop) {
        elapsed_ = 0;
        owed_ += float(burst);
    } else {
        state_ = State::Fading;
    }
}

void ParticleSystem::emit() {
    const auto within = [this](Vec2 range) { return random_.range(range.x, range.y); };
    // The object's turn and mirroring steer the particles, but its scale changes neither their speed nor their size.
    const Affine& toWorld = object().localToWorld();
    const Vec2 heading = toWorld.direction(Vec2::fromAngle(direction + within({-spread / 2, spread / 2}))).normalized();
    const Vec2 offset = Vec2::fromAngle(within({0, 360}));
    // The square root spreads the starting points evenly over the disc: a draw of 0.25 lands at
    // half the radius, which encloses a quarter of the area.
    Particle particle{.position = offset * (radius * std::sqrt(random_.value())),
                      .velocity = heading * within(speed),
                      .color = startColor,
                      .size = within(size),
                      .rotation = spin == Vec2{} ? 0 : within({0, 360}),
                      .spin = within(spin),
                      .lifetime = within(lifetime)};
    if (!followsObject)
        particle.position += toWorld.origin;
    // `draw` divides by the lifetime, so a particle without one must not get into the list.
    if (particle.lifetime > 0)
        particles_.push_back(particle);
}

void ParticleSystem::advanceParticles(float seconds) {
    if (particles_.empty())
        return;
    // The exponential slows equally however time is cut into frames: two steps of 0.05 multiply to
    // the factor of one step of 0.1.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * keptSpeed - Vec2{0, gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::draw(Painter& painter, const View& view) {
    const Sprite& picture = sprite ? sprite : softDot();
    const Vec2 anchor = followsObject ? object().position().xy() + object().drawOffset() : Vec2{};
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifetime;
        const float width = particle.size * mix(1.f, endScale, progress);
        if (!view.visible.widened(width).contains(anchor + particle.position))
            continue;
        const float scale = width / picture.size().x;
        const Affine toScreen =
            view.worldToScreen * Affine::from(anchor + particle.position, particle.rotation, {scale, scale});
        // Squaring the progress keeps particles solid for longer: at half a life 0.75 of the alpha
        // is left, at nine tenths 0.19.
        const Color color = particle.color.withAlpha(particle.color.a * (fade ? 1 - progress * progress : 1));
        painter.drawSprite(picture, picture.bounds(), toScreen, view.paint(color, material, toScreen.origin));
    }
}

} // namespace korvanth
