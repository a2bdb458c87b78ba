#include "actors/level_access.h"

#include "core/audio_manager.h"
#include "core/util.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "gameflow/game_manager.h"

namespace korvanth {

UIManager* levelInterface() {
    return GameManager::instance ? GameManager::instance->UIManager.get() : nullptr;
}

Player* levelPlayer() {
    return GameManager::instance ? GameManager::instance->player.get() : nullptr;
}

void refreshInterface() {
    if (GameManager::instance)
        GameManager::instance->OnUIChange();
}

bool isPlayerBody(const Component& collider) {
    return collider.object().name() == ObjectNames::player;
}

void shakeCamera(Component& cause, std::string_view sourceName) {
    cause.startRoutine(Util::cameraShake(std::string(sourceName)));
}

void fadeVolume(Volume* volume, bool show) {
    if (auto* animator = volume ? volume->object().component<Animator>() : nullptr)
        animator->setFlag("Show", show);
}

void playSound(std::string_view name, bool loop) {
    if (!name.empty() && AudioManager::Instance)
        AudioManager::Instance->PlayEffect(name, loop);
}

void playSoundAt(std::string_view name, Vec3 position) {
    if (!name.empty() && AudioManager::Instance)
        AudioManager::Instance->PlayEffectAtPosition(name, position);
}

} // namespace korvanth
