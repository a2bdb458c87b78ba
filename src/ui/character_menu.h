// The status menu: the character's looks and numbers, and the weapon's next upgrade.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Image;
class Text;

class CharacterMenu : public Component {
public:
    Ref<Image> characterSprite, weaponSprite;
    int currentCharacterSelection = 0;
    Ref<Text> upgradeCostText, levelTextMenu, hitpointText, pesosText, xpText;
    /// A fill, scaled along x.
    Ref<Object> xpBar;
    /// Shown after a save button, the one for a written file or the other.
    Ref<Object> savingTextObject, notSavedTextObject;

    void describe(Schema& schema) override;

    void UpdateMenu();
    /// Steps through the player's sprites, round and round.
    void OnArrowClick(bool right);
    void OnSelectionChanged();
    void OnUpgradeClick();
    /// Says whether the save that came just before wrote the file.
    void ShowSavingText();
    void HideSavingText();

private:
    void showWeapon(int weaponLevel);
};

} // namespace korvanth
