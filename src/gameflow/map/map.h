// The minimap: a picture of the ground under a fog that the player's path has cleared, with the player's place and the
// activated teleporters on it. A tap on one of those teleports; the wheel zooms and a drag moves the picture.
#pragma once

#include "engine/assets/texture.h"
#include "gameflow/map/drag_delta_move.h"

namespace korvanth {

class Image;

class Map : public Component, public SteppedDrag {
public:
    /// If unset, the object's own. It is 300 units square, and the markers are anchored at its bottom left corner.
    Ref<Image> mapImage;
    Ref<Image> maskImage;
    Ref<Image> playerMapPoint;
    /// A template with a `Button`.
    Ref<Image> teleporterMapIcon;
    float zoomScaleRatio = 0.4f;

    void describe(Schema& schema) override;
    void onCreate() override;
    void onEnable() override;
    void update() override;

private:
    void showPlayer();
    void showTeleporters();
    void showFog();

    Texture fog_;
    std::vector<Ref<Object>> teleporterIcons_;
};

} // namespace korvanth
