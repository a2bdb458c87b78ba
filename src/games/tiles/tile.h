// A picture card. Its depth is its layer on the board, and its box collider is what covers, is covered and is tapped.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/time/tween.h"

namespace korvanth {

class Collider;
class Sprite;
class SpriteRenderer;

namespace ThreeTilesMatch {

class Tile : public Component {
public:
    /// Held as covered until taking a card above releases this one.
    bool isOverlapped = true;
    Ref<SpriteRenderer> cardBackgroundRenderer, cardImageRenderer, maskRenderer;
    /// Cards of one name match. It is the name of the picture.
    std::string name;
    /// Where a card is drawn once it has left the board, so that it flies over the others.
    SortingLayer takenSortingLayer;

    void describe(Schema& schema) override;
    void onCreate() override;

    Collider& collider() const;
    float depth() const;
    void setPicture(const Sprite& picture);

    /// A masked card cannot be tapped.
    bool isMasked() const;
    void showMask(bool shown);

    /// The layer that it is drawn in: three sorting orders, for background, picture and mask.
    int drawnLayer() const;
    void setDrawnLayer(int layer);

    /// A card off the board neither covers others nor can be tapped.
    void setOnBoard(bool onBoard);
    /// Takes over from any flight under way.
    void flyTo(Vec3 destination, float duration);
    /// Ends a flight at its destination.
    void land();
    /// Ends any flight, and lies there at once.
    void placeAt(Vec3 position);

    /// Stops being a card at once; the picture flies on, shrinks after `delay` seconds and goes.
    void vanish(float delay, float duration);
    bool hasVanished() const { return vanished_; }

private:
    SortingLayer boardSortingLayer_;
    Tween flight_;
    Vec3 destination_;
    bool vanished_ = false;
};

} // namespace ThreeTilesMatch
} // namespace korvanth
