/*
 * Keeps a dish's pictures in step with its state: the setters store the value and then switch or
 * replace the sprites.
 */
#include "games/restaurant/food.h"

#include "core/show.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace korvanth {

void Food::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, foodName, isEaten_, cookingLevel_, fullFoodSprite, emptyFoodSprite,
                      cookingLevelsFoodImages, cookingTimes);
    // Going through the setters, these two change the picture along with the value.
    schema.property("isEaten", &Food::isEaten, &Food::setIsEaten);
    schema.property("cookingLevel", &Food::cookingLevel, &Food::setCookingLevel);
}

void Food::setIsEaten(bool eaten) {
    isEaten_ = eaten;
    showObjectOf(fullFoodSprite, !eaten);
    showObjectOf(emptyFoodSprite, eaten);
}

void Food::setCookingLevel(int level) {
    cookingLevel_ = level;
    if (fullFoodSprite)
        fullFoodSprite->sprite = imageOf(level);
}

Sprite Food::imageOf(int level) const {
    // With three pictures, levels 0 to 2 give one, and -1 or 3 gives an empty sprite.
    return level >= 0 && level < std::ssize(cookingLevelsFoodImages) ? cookingLevelsFoodImages[level] : Sprite();
}

} // namespace korvanth
