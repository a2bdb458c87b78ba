// What the player sees of the run while playing. A scene sets the parts that it wants to show.
#pragma once

#include "ui/value_bar.h"

namespace korvanth {

class Image;

class CharacterHUD : public Component {
public:
    Ref<Text> level, totalExpText, expBarValueText;
    Ref<Text> coinText, killCountText, soulCountText, appleCountText, chargerCountText;
    Ref<HealthBar> healthBar;
    /// These two follow their owners by themselves; the bottom bar is lent to a boss.
    Ref<HealthBar> bottomHpBar;
    Ref<ValueBar<Stamina>> staminaBar;
    /// Fills, scaled along x.
    Ref<Object> xpBar, rageBar;
    /// Shown while the rage is full.
    Ref<Image> rImage;

    void describe(Schema& schema) override;

    void UpdateHUD();

private:
    void showExperience();
    void showRage();
    void showCounters();
};

} // namespace korvanth
