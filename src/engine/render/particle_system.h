// Throws out small sprites that fly, shrink and fade. A setting of type `Vec2` that is no direction is a range from
// which each particle draws; a scene may give one number for both ends. Particles never touch the game's generator.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/math/random.h"
#include "engine/render/drawable.h"

namespace korvanth {

class ParticleSystem : public Drawable {
public:
    /// Seconds for which it emits; a loop then begins again.
    float duration = 1;
    bool loop = false;
    /// Plays whenever it is enabled or its object is activated.
    bool playOnStart = true;
    /// Runs on while the game is paused.
    bool realTime = false;
    /// Particles move along with the object instead of staying where they were let go.
    bool followsObject = false;

    /// Particles a second, and particles at the beginning of each round.
    float rate = 0;
    int burst = 0;
    /// They appear within this distance of the object.
    float radius = 0;
    /// They fly off within `spread` degrees around `direction`, which turns with the object.
    float direction = 90;
    float spread = 360;

    /// Seconds; world units a second; the width in world units; degrees a second.
    Vec2 lifetime{0.4f, 0.7f};
    Vec2 speed{0.3f, 0.8f};
    Vec2 size{0.04f, 0.08f};
    Vec2 spin;
    /// The size at the end of a life, as a multiple of that at its beginning.
    float endScale = 0.4f;
    /// Downwards, in world units a second squared.
    float gravity = 0;
    /// How quickly they slow down, per second.
    float drag = 0;
    bool fade = true;
    Color startColor;
    /// Without one, a particle is a soft dot.
    Sprite sprite;

    ParticleSystem() { material = Material::Unlit; }
    void describe(Schema& schema) override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // These three also reach the systems on the object's children, so that an effect can have layers.

    /// Does nothing while it is emitting already.
    void play();
    /// Stops emitting; the particles under way live on.
    void stop();
    /// Drops all particles and plays from the beginning.
    void restart();
    /// From `play` until `stop`, or until the last particle of a single round is gone.
    bool isPlaying() const { return state_ != State::Stopped; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    bool isSeen(const View&) const override { return !particles_.empty(); }
    void draw(Painter& painter, const View& view) override;

private:
    enum class State { Stopped, Emitting, Fading };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void beginEmitting();
    void emitDue(float seconds);
    void emit();
    void advanceParticles(float seconds);

    State state_ = State::Stopped;
    float elapsed_ = 0;
    /// Particles that are due but not yet out; the fraction is carried from frame to frame.
    float owed_ = 0;
    std::vector<Particle> particles_;
    RandomSequence random_;
};

} // namespace korvanth
