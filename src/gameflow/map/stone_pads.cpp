/*
 * Records found stone pads in the game manager and draws them as a grid of images. An item marks
 * its index in stonePadsCollected, and the panel reads the same flags when it starts and whenever
 * it is enabled.
 */
#include "gameflow/map/stone_pads.h"

#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "gameflow/game_manager.h"

namespace korvanth {
namespace {

constexpr Vec2 padPitch{40, -40};

} // namespace

void StonePadItem::describe(Schema& schema) {
    Collectable::describe(schema);
    KORVANTH_SETTINGS(schema, index, setCompleted);
}

void StonePadItem::use() {
    auto& found = GameManager::instance->stonePadsCollected;
    // The exchange marks the pad and returns the old flag, so a pad found twice does not raise
    // setCompleted again. An index outside the list throws.
    const bool isNew = !std::exchange(found.at(static_cast<std::size_t>(index)), true);
    if (isNew && std::ranges::count(found, false) == 0)
        setCompleted();
}

void StonePadsUI::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, inactiveStonePads, activeStonePads, padImageTemplate);
}

void StonePadsUI::start() {
    for (int i = 0; const Sprite& sprite : inactiveStonePads) {
        Image& pad = instantiate(*padImageTemplate, &object());
        pad.sprite = sprite;
        // Fills row by row, downwards: with three regions across, pad 5 is in column 2 of row 1,
        // at (80, -40).
        pad.rect().setAnchoredPosition(padPitch * toVec2({i % LevelMap::regionsAcross, i / LevelMap::regionsAcross}));
        pad.object().setActive(true);
        padImages_.emplace_back(&pad);
        ++i;
    }
    // An onEnable that ran before this found no images to update.
    showCollected();
}

void StonePadsUI::showCollected() {
    if (!GameManager::instance)
        return;
    const auto& collected = GameManager::instance->stonePadsCollected;
    // Stops at the shortest of the three lists, so a missing sprite leaves its pad looking
    // inactive.
    for (std::size_t i = 0; i < std::min({padImages_.size(), activeStonePads.size(), collected.size()}); ++i)
        if (collected[i])
            padImages_[i]->sprite = activeStonePads[i];
}

} // namespace korvanth
