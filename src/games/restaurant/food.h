// A dish: its name, how far it is cooked, and its picture for each level.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace korvanth {

class SpriteRenderer;

class Food : public Component {
public:
    /// Orders name it by this.
    std::string foodName;
    /// The dish, and the plate that is left of it.
    Ref<SpriteRenderer> fullFoodSprite, emptyFoodSprite;
    /// From level 0, which is raw.
    std::vector<Sprite> cookingLevelsFoodImages;
    /// Seconds from each level to the next.
    std::vector<float> cookingTimes;

    void describe(Schema& schema) override;
    void start() override { setCookingLevel(cookingLevel_); }

    bool isEaten() const { return isEaten_; }
    void setIsEaten(bool eaten);
    int cookingLevel() const { return cookingLevel_; }
    void setCookingLevel(int level);
    /// Empty for a level without a picture.
    Sprite imageOf(int level) const;

private:
    bool isEaten_ = false;
    int cookingLevel_ = 0;
};

} // namespace korvanth
