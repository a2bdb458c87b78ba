// A character's card. Which characters are open is a rule of the edition; a locked one may be for sale through an
// `Unlockable` on the same object.
#pragma once

#include "engine/scene/event.h"
#include "ui/choosers/choice_card.h"
#include "ui/widgets/list_view.h"

namespace korvanth {

class CharacterChooseButton : public ChoiceCard {
public:
    std::string charName;
    /// An open card has been chosen. The scene binds what that sets.
    Event charChoosed;

    /// What `updateDescription` shows, and where. Cards usually share these places.
    std::string descriptionText;
    std::string weaponDescriptionText;
    Ref<Text> secondDescription;
    Ref<Text> weaponDescription;
    Ref<Text> secondWeaponDescription;
    Ref<Image> displayIcon;
    Ref<Image> weaponIcon;
    Ref<Image> targetDisplayWeaponIcon;

    bool clickToUpdateDescription = false;
    bool clickToUnlock = true;
    /// In a carousel: only the card in the middle can be bought, and buying chooses it.
    bool onlyCanUnlockWhenListViewItemIsActive = false;

    void describe(Schema& schema) override;
    void start() override;

    bool enabledLevel() const override;
    void UIUpdate() override;
    void click() override;
    void updateDescription();

private:
    void onUnlocked();
    bool isCurrentListItem() const;
};

/// A carousel of such cards: the current one large in the middle, which chooses it, and a neighbour on each side.
class CharacterListView : public ListView {
public:
    void start() override;
    void updateUI() override;
};

class CharacterListViewItem : public ListViewItem {};

} // namespace korvanth
