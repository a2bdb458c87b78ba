// The player's looks, and the weapons that come with them.
#include "actors/player.h"
#include "core/editions.h"
#include "core/skill_keys.h"
#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"

namespace korvanth {
namespace {

// The two weapons that belong to one look; chooseSkinWeapons adds both to the starting weapons.
struct SkinWeapons {
    std::string_view regular;
    std::string_view spellCard;
};

// The position in the table is the skin index: skin 1 brings umbrathGun and tressalyGun.
// Reordering the rows would hand the weapons to other characters.
constexpr std::array<SkinWeapons, 3> pellandorWeapons{{
    {SkillKeys::amulet, SkillKeys::olvarent},
    {SkillKeys::umbrathGun, SkillKeys::tressalyGun},
    {SkillKeys::starGun, SkillKeys::finalPyrelanceBeam},
}};

template <class List>
bool hasIndex(const List& list, int index) {
    // The signed size lets a negative index be compared correctly; an empty list has no valid
    // index.
    return index >= 0 && index < std::ssize(list);
}

// GameManager::instance must exist here; SwapSprite has made sure of it before this is reached.
void logClips(const Animator& animator) {
    Log::info("clips count: {0}", animator.clips.size());
    for (const auto& [name, clip] : animator.clips)
        Log::info("clip {0}, frame rate: {1}, length: {2}", name, GameManager::instance->frameRate, clip.length());
    Log::info("overrides:");
    for (const auto& [name, clip] : animator.clips)
        Log::info("k: {0}, v: {1}", name, clip.name());
}

// The name stays as the key and only the clip behind it changes. An animator without that name is
// left as it is.
void replaceClip(Animator& animator, const std::string& name, const AnimationClip& clip) {
    if (!animator.clips.contains(name))
        return;
    Log::info("{0} clip: {1}", name, animator.clips.at(name).name());
    animator.replaceClip(name, clip);
}

// Both names get the same clip, so a character with alsoStanding set moves the same way at rest as
// when running.
void wearClip(Animator& animator, const AnimationClip& clip, bool alsoStanding) {
    logClips(animator);
    replaceClip(animator, "run", clip);
    if (alsoStanding)
        replaceClip(animator, "stand", clip);
    Log::info("After update");
    logClips(animator);
}

} // namespace

// Has to run before chooseSkinWeapons and createWeapon, which read the skinIndex set here. The
// level manager's choice goes before defaultSkinIndex.
void Player::applySkin() {
    const GameManager* game = GameManager::instance;
    if (!enableSkin || !game || game->playerSprites.empty())
        return;
    skinIndex = main::LevelManager::Instance ? main::LevelManager::Instance->skinIndex() : defaultSkinIndex;
    Log::info("playerSprites.Count: {0}, skinIndex: {1}", game->playerSprites.size(), skinIndex);
    SwapSprite(skinIndex);
}

// Changes the look only; skinIndex keeps its value. An index without a sprite leaves the old look
// in place.
void Player::SwapSprite(int SkinID) {
    const GameManager* game = GameManager::instance;
    if (!spriteRenderer || !game || !hasIndex(game->playerSprites, SkinID))
        return;
    // A running clip would paint the old character over the new one, now or when it ends.
    const bool animated = animator && animator->enabled() && hasIndex(animationClips, SkinID);
    if (animated)
        animator->setEnabled(false);
    spriteRenderer->sprite = game->playerSprites[SkinID];
    // The animator comes back on only after its clips are exchanged. A skin without a clip of its
    // own leaves the animator untouched.
    if (animated) {
        wearClip(*animator, animationClips[SkinID], enableSkin);
        animator->setEnabled(true);
    }
}

// Must run before createStartingWeapons, which picks templates by these names. A skin index
// outside the table, such as 3, keeps the defaults as they were.
void Player::chooseSkinWeapons() {
    if (!isEdition(Editions::pellandor) || !hasIndex(pellandorWeapons, skinIndex))
        return;
    const SkinWeapons& pair = pellandorWeapons[skinIndex];
    defaultWeaponName = pair.regular;
    // Appended to the list, so names that were there before still bring their weapons too.
    defaultWeaponNames.emplace_back(pair.regular);
    defaultWeaponNames.emplace_back(pair.spellCard);
}

void Player::generateTileMap() {
    std::vector<Sprite> floors = Sprite::loadFolder("Tiles");
    // Tiles are told apart by name alone; those without "floor" in it are dropped.
    std::erase_if(floors, [](const Sprite& tile) { return !contains(tile.name(), "floor"); });
    const std::vector<Tilemap*> maps = Object::findAll<Tilemap>();
    if (floors.empty() || maps.empty())
        return;
    const CellBounds cells = maps.front()->cellBounds();
    // The upper bounds are excluded: x from -2 to 3 fills five columns, -2 to 2.
    for (int x = cells.min.x; x < cells.max.x; ++x)
        for (int y = cells.min.y; y < cells.max.y; ++y)
            maps.front()->setTile({x, y}, floors[Random::range(0, static_cast<int>(floors.size()) - 1)]);
}

} // namespace korvanth
