#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace korvanth {
namespace {

/// In world units, about the reach of the view. Beyond it a sound fades with its distance.
constexpr float earshot = 3;
/// No sound comes from one side alone.
constexpr float widestPan = 0.6f;

} // namespace

void Audio::playAt(const AudioClip& clip, Vec2 position, float volume) {
    const Camera* camera = Camera::main();
    const Vec2 away = camera ? position - camera->object().position().xy() : Vec2{};
    const float reach = std::max(earshot, away.length());
    Mixer::play(clip, volume * earshot / reach, false, away.x / reach * widestPan);
}

} // namespace korvanth
