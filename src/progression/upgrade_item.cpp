/*
 * Sells talents level by level and keeps the row in line with the save. Once the save is ready,
 * setUp looks up the held talent and refreshSkill prepares the next level, with its price, texts
 * and icon. learn then charges for that offer, grants it to the save and to any player in the
 * level, writes the save, and prepares the level after it. The optional skill is the link between
 * these steps: while it is empty, learn does nothing.
 */
#include "progression/upgrade_item.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "core/skill_texts.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "platform/help_server.h"
#include "progression/currency.h"
#include "progression/resources.h"
#include "progression/skill_icons.h"
#include "progression/talent_offers.h"
#include "progression/wallet_page.h"

namespace korvanth {
namespace {

constexpr Vec3 hintMotion{0, 0.1f, 0};
constexpr float hintSeconds = 1;
const std::string purchaseCounterPrefix = "skill_learn_times_current_";

// Leaves exactly one record of that name, placed at the end. The talent must not refer to an
// element of the same list, since the erase would move or destroy it before the copy is made.
void replaceSkill(std::vector<SkillRecord>& skills, const SkillRecord& talent) {
    std::erase_if(skills, [&](const SkillRecord& held) { return held.skillName == talent.skillName; });
    skills.push_back(talent);
}

// The save is always changed, the live player only if there is one; its listeners are told after
// the list is complete. The purchase is counted twice, for max_hp under
// "skill_learn_times_current_max_hp" and for all talents under
// "skill_learn_times_current_all_types".
void grant(const SkillRecord& talent) {
    Save& save = SaveManager::Instance->loadedSaveData;
    replaceSkill(save.talentSkills, talent);
    if (Player* player = levelPlayer()) {
        replaceSkill(player->skills, talent);
        player->skillsChanged();
    }
    save.addStatsInt(purchaseCounterPrefix + talent.skillName);
    save.addStatsInt(purchaseCounterPrefix + "all_types");
}

} // namespace

void UpgradeItem::describe(Schema& schema) {
    ShopItem::describe(schema);
    KORVANTH_SETTINGS(schema, skillName, skillNameText, skillDescriptionText, secondSkillDescriptionText, skillImage,
                      skillIconAssetReference, refreshAtStart, clickToRefresh, upgradeHintText, upgradeHintTextFontSize,
                      upgradeHintTextOffset);
    KORVANTH_OPERATIONS(schema, &UpgradeItem::learn);
    schema.property("offeredLevel", [](UpgradeItem& self) { return self.skill ? self.skill->skillLevel : 0; });
}

void UpgradeItem::start() {
    SaveManager::whenReady(*this, [this] { setUp(); });
}

void UpgradeItem::setUp() {
    const SkillRecord* foundTalent = heldTalent();
    Log::info("foundTalent: {0}", foundTalent ? toText(*foundTalent) : "");
    // The icons must be loaded before refreshSkill, because showIcon searches this list.
    icons_ = Sprite::loadFolder("UI");
    if (skillIconAssetReference && skillImage)
        skillImage->sprite = skillIconAssetReference;
    if (refreshAtStart)
        refreshSkill(foundTalent);

    if (Button* row = object().component<Button>(); row && clickToRefresh) {
        Log::info("add listener for clicking upgrade item");
        // The talent is looked up again at each click, since the pointer found above may no longer
        // be valid once a purchase has changed the list.
        row->onClick.add(*this, [this] {
            Log::info("clicked upgrade item");
            refreshSkill(heldTalent());
        });
    }
}

// The pointer leads into the save's own list, so use it at once and do not keep it across a
// purchase or a reload. Null means that the talent is not held.
const SkillRecord* UpgradeItem::heldTalent() const {
    const std::vector<SkillRecord>& talents = SaveManager::Instance->loadedSaveData.talentSkills;
    const auto found = std::ranges::find(talents, skillName, &SkillRecord::skillName);
    return found == talents.end() ? nullptr : &*found;
}

void UpgradeItem::refreshSkill(const SkillRecord* foundTalent) {
    // With max_hp held at level 2, level 3 is offered: its value is 2 * 3 = 6 and its price 50 * 4
    // = 200, before the edition's own factor.
    const TalentOffer offer = talentOffer(skillName, foundTalent ? foundTalent->skillLevel + 1 : 1);
    if (offer.resourceNeed)
        showResourceNeed(*offer.resourceNeed);
    showIcon(offer.icon);
    show(maxLevelPanel, offer.isBeyondMaximum);
    // Here foundTalent cannot be null: without a held talent the offer starts at level 1 or 2,
    // well below the limit of 5. A held level 5 asks for level 6 and ends up here.
    if (offer.isBeyondMaximum) {
        // The row still says which talent it is, also when it starts at the highest level.
        showTexts(*foundTalent);
        skill.reset();
        return;
    }

    skill = SkillRecord{.skillName = skillName,
                        .skillLevel = offer.level,
                        .canOverlap = false,
                        .skillDamage = offer.value,
                        .isTalent = true};
    neededCoin = offer.price;
    showNumber(neededCoinText, neededCoin);
    Log::info("{0}", skill->canOverlap);
    showTexts(*skill);
}

void UpgradeItem::showIcon(std::string_view name) {
    if (!skillImage || skillIconAssetReference)
        return;
    // The search runs backwards, so the last loaded of several icons with one name wins. If
    // nothing is found, the image keeps its present sprite.
    if (const Sprite icon = findSkillIcon(name, icons_.rbegin(), icons_.rend()))
        skillImage->sprite = icon;
}

void UpgradeItem::showTexts(const SkillRecord& talent) {
    const std::string description = skillDescription(talent);
    showText(skillNameText, skillDisplayName(talent));
    Log::info("{}, {}", skillName, description);
    showText(skillDescriptionText, description);
    showText(secondSkillDescriptionText, description);
}

void UpgradeItem::learn() {
    if (!skill)
        return;
    // Reported before the charge, so attempts that fail for lack of coins are included, and the
    // balance is the one before payment.
    reportAttempt();
    if (!charge())
        return;

    // A copy, because refreshSkill replaces or empties the member while the bought level is still
    // needed.
    const SkillRecord bought = *skill;
    grant(bought);
    showHint();
    if (UpgradePage::Instance)
        UpgradePage::Instance->UpdateUI();
    // Saving comes after grant, so the file holds the new talent and its counters.
    SaveManager::Instance->SaveGame(SaveManager::Instance->loadedSaveData);
    refreshSkill(&bought);
    flash();
}

// Needs a prepared offer, as it reads the skill without a test; learn has checked that.
void UpgradeItem::reportAttempt() {
    const ApiParameters report{{"coin_balance", std::to_string(Currency::getCurrentCurrency())},
                               {"need_coin", std::to_string(neededCoin)},
                               {"skill", skillName},
                               {"skill_level", std::to_string(skill->skillLevel)}};
    startRoutine(Util::callApi("/trainroom_learn_skill", report));
}

void UpgradeItem::showHint() const {
    const Camera* camera = Camera::main();
    if (upgradeHintText.empty() || !GameManager::instance || !camera)
        return;
    // The row's centre on the screen is turned into a world position, and the offset is added
    // there, in world units.
    const Vec3 place = withDepth(camera->screenToWorld(Pointer::screenCenter(object()))) + upgradeHintTextOffset;
    GameManager::instance->ShowText(upgradeHintText, upgradeHintTextFontSize, Color::yellow, place, hintMotion,
                                    hintSeconds);
}

} // namespace korvanth
