// The nine stone pads that lie hidden in a large map, and the panel that shows which of them have been found.
#pragma once

#include "actors/collectable.h"
#include "engine/assets/sprite.h"

namespace korvanth {

class Image;

class StonePadItem : public Collectable {
public:
    /// The region of the map, from 0 to 8.
    int index = 0;
    /// This pad was the only one still missing.
    Event setCompleted;

    void describe(Schema& schema) override;
    void use() override;
};

class StonePadsUI : public Component {
public:
    std::vector<Sprite> inactiveStonePads;
    std::vector<Sprite> activeStonePads;
    Ref<Image> padImageTemplate;

    void describe(Schema& schema) override;
    void onEnable() override { showCollected(); }
    void start() override;

private:
    void showCollected();

    std::vector<Ref<Image>> padImages_;
};

} // namespace korvanth
