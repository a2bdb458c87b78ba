/*
 * Decides from the edition and the save whether a character is open, draws its card to match, and
 * turns a click into a choice or an offer to unlock. At the start the card gives its `Unlockable`
 * a name and an ownership test; a purchase comes back through `unlocked`, which records the
 * character and redraws. The carousel lays the cards out around the current one and clicks that
 * card itself if it is open, so scrolling is enough to choose.
 */
#include "ui/choosers/character_choose_button.h"

#include "core/editions.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "progression/unlockable.h"
#include "progression/wallet_page.h"

namespace korvanth {
namespace {

constexpr Vec2 currentCardSize{220, 340};
constexpr Vec2 sideCardSize{200, 200};
constexpr float cardSpacing = 210;

bool hasFinishedFirstLevel(const Save& save) {
    return std::ranges::count(save.levelsFinished, 1) > 0 || std::ranges::count(save.levelsFinishedHard, 1) > 0;
}

// Each edition has its own free character, and others open by purchase. In `pellandor` two of them
// ignore purchases and depend on the first level alone: "vethari" stays locked until level 1 is in
// one of the finished lists. In an edition not named here no character is open.
bool isCharacterOpen(const std::string& key, const Save& save) {
    const bool bought = std::ranges::count(save.charactersUnlocked, key) > 0;
    if (isEdition(Editions::orbelline))
        return key == "tirelle" || bought;
    if (!isEdition(Editions::pellandor))
        return false;
    if (key == "vethari" || key == "oskeval")
        return hasFinishedFirstLevel(save);
    return key == "saelith" || bought;
}

} // namespace

void CharacterChooseButton::describe(Schema& schema) {
    ChoiceCard::describe(schema);
    KORVANTH_SETTINGS(schema, charName, charChoosed, descriptionText, weaponDescriptionText, secondDescription,
                      weaponDescription, secondWeaponDescription, displayIcon, weaponIcon, targetDisplayWeaponIcon,
                      clickToUpdateDescription, clickToUnlock, onlyCanUnlockWhenListViewItemIsActive);
    KORVANTH_OPERATIONS(schema, &CharacterChooseButton::updateDescription);
}

void CharacterChooseButton::start() {
    if (Unlockable* unlockable = object().component<Unlockable>()) {
        unlockable->itemName = charName;
        // A character that the edition's rule opens counts as owned too, without a purchase in the
        // save.
        unlockable->isOwned = [this] {
            return enabledLevel() ||
                   std::ranges::count(SaveManager::Instance->loadedSaveData.charactersUnlocked, charName) > 0;
        };
        unlockable->unlocked.add(*this, [this] { onUnlocked(); });
    }
    ChoiceCard::start();
}

bool CharacterChooseButton::enabledLevel() const {
    Log::info("charName: {}", charName);
    return isCharacterOpen(charName, SaveManager::Instance->loadedSaveData);
}

void CharacterChooseButton::UIUpdate() {
    const bool open = enabledLevel();
    Log::info("enabledLevel: {0}", open);
    showEnabled(open);
    if (const Unlockable* unlockable = object().component<Unlockable>())
        showObjectOf(unlockable->unlockButton, !open);
}

void CharacterChooseButton::click() {
    if (clickToUpdateDescription)
        updateDescription();
    if (enabledLevel())
        return charChoosed();
    Unlockable* unlockable = object().component<Unlockable>();
    // Only a locked card gets this far. In a carousel a card at the side makes no offer.
    if (unlockable && clickToUnlock && (!onlyCanUnlockWhenListViewItemIsActive || isCurrentListItem()))
        unlockable->askForUnlock();
}

void CharacterChooseButton::updateDescription() {
    showUnlessBlank({description, secondDescription}, descriptionText);
    copySprite(icon, displayIcon);
    showUnlessBlank({weaponDescription, secondWeaponDescription}, weaponDescriptionText);
    copySprite(weaponIcon, targetDisplayWeaponIcon);
}

void CharacterChooseButton::onUnlocked() {
    // The purchase is recorded first, because the redraws below ask `enabledLevel`, which reads
    // this list.
    SaveManager::Instance->loadedSaveData.charactersUnlocked.push_back(charName);
    // The carousel clicks a card only when it lays itself out, and this one was still locked then,
    // so it is chosen here.
    if (onlyCanUnlockWhenListViewItemIsActive)
        charChoosed();
    UIUpdate();
    if (CharacterChoosePage::Instance)
        CharacterChoosePage::Instance->UIUpdate();
}

bool CharacterChooseButton::isCurrentListItem() const {
    const ListViewItem* item = object().component<ListViewItem>();
    return item && item->listView && item->listView->currentIdx() == item->index;
}

void CharacterListView::start() {
    for (const Object* card : characters)
        if (ListViewItem* item = card ? card->component<ListViewItem>() : nullptr)
            item->choosed.add(*this, [this, item] { setCurrentIdx(item->index); });
    ListView::start();
}

void CharacterListView::updateUI() {
    CharacterChooseButton* current = nullptr;
    for (int index = 0; index < std::ssize(characters); ++index) {
        Object* card = characters[static_cast<std::size_t>(index)];
        // Cards are placed by their distance from the current one: with index 2 current, cards 1,
        // 2 and 3 stand at x = -210, 0 and 210, and the others are hidden. The height set in the
        // scene is kept.
        const int offset = index - currentIdx();
        show(card, std::abs(offset) <= 1);
        if (!card || !card->active())
            continue;
        Rect& rect = Rect::of(*card);
        rect.setSize(offset == 0 ? currentCardSize : sideCardSize);
        rect.setAnchoredPosition({static_cast<float>(offset) * cardSpacing, rect.anchoredPosition().y});
        if (offset == 0)
            current = card->component<CharacterChooseButton>();
    }
    // A locked card only shows its texts, since a click on it could open the offer to unlock
    // merely because the player scrolled past.
    if (current && current->enabledLevel())
        current->click();
    else if (current)
        current->updateDescription();
}

} // namespace korvanth
