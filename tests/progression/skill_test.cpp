/*
 * Follows skills from the pool of offers into the player's records, weapons and armor, and checks
 * the weights, texts and icons that go with them. offered() builds the pool again at each call, so
 * a test that learns a skill and asks once more sees the effect on the next offer. Other tests
 * hold the content to its own promises, such as the damage that a card announces. The last ones
 * cover armor, the reversing area and the wallet, which work on the arena's player or beside it.
 */
#include "core/save_manager.h"
#include "core/skill_texts.h"
#include "core/translate_manager.h"
#include "engine/system/text.h"
#include "progression/armor.h"
#include "progression/currency.h"
#include "progression/skill_icons.h"
#include "progression/skill_pools.h"
#include "support/arena_test.h"
#include "weapons/ranged_weapon.h"

namespace korvanth {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class SkillTest : public ArenaTest {
protected:
    // Returns a copy of the offer for this key as the player stands now, or nothing when the pool
    // leaves it out. Calling value() on the result makes a missing offer fail the test.
    static std::optional<Skill> offered(std::string_view key) {
        for (const Skill& skill : buildSkillPool())
            if (skill.skillName == key)
                return skill;
        return std::nullopt;
    }
};

TEST_F(SkillTest, AWeaponIsCreatedOnceAndLeavesThePoolAtItsHighestLevel) {
    const Skill first = offered("amulet").value();
    EXPECT_EQ(first.genWeight, 1);
    first.learn();
    first.learn();
    // The weight has risen from 1 after two learnings, which makes a started weapon more likely to
    // come up again.
    EXPECT_FLOAT_EQ(offered("amulet")->genWeight, 5.5355f);
    // Ends because the pool drops the weapon at its highest level, 8. Each round must fetch a new
    // offer, since an offer is a snapshot of one level.
    while (const std::optional<Skill> next = offered("amulet"))
        next->learn();
    EXPECT_THAT(player().skills, ElementsAre(Field(&SkillRecord::skillLevel, 8)));
    EXPECT_THAT(player().weaponInstances, SizeIs(1));

    // Only the records are cleared. The weapon itself is still there, and the next offer is for
    // level 2.
    player().skills.clear();
    EXPECT_EQ(offered("amulet")->skillLevel, 2);
}

TEST_F(SkillTest, AWeaponWithoutATemplateIsNotAppended) {
    // The arena's player has a template for amulet alone. Learning sword must therefore add no
    // entry, not even an empty one, to either list.
    offered("sword")->learn();
    EXPECT_THAT(player().weaponInstances, SizeIs(0));
    EXPECT_THAT(player().weaponInstancesComp, SizeIs(0));
}

TEST_F(SkillTest, StackableSkillsAddUpAndSomeGrowRarer) {
    offered("hp_regen")->learn();
    offered("hp_regen")->learn();
    EXPECT_EQ(player().skillSum("hp_regen"), 2);
    // Two learnings add up to 2 and bring the weight of the next offer down to 0.1.
    EXPECT_FLOAT_EQ(offered("hp_regen")->genWeight, 0.1f);
}

TEST_F(SkillTest, LearningAndLoweringLeaveATalentAlone) {
    player().skills.push_back({.skillName = "magnet", .skillLevel = 2, .canOverlap = false, .isTalent = true});
    int changes = 0;
    player().skillsChanged.add(player(), [&] { ++changes; });
    const Skill next = Skill::createSkill("magnet", "", 1, false).value();
    // At this point the talent is the one magnet record. Lowering must pass it over and send no
    // change.
    next.decreaseLevel();
    EXPECT_EQ(changes, 0);

    // The learned record goes to 1 and 2, then down to 1, where two further calls leave it. All
    // five calls notify, although the last two change no level.
    next.learn();
    next.learn();
    for (int i = 0; i < 3; ++i)
        next.decreaseLevel();
    EXPECT_THAT(player().skills, ElementsAre(Field(&SkillRecord::skillLevel, 2), Field(&SkillRecord::skillLevel, 1)));
    EXPECT_EQ(changes, 5);
}

TEST_F(SkillTest, EveryOfferOfEveryEditionHasAnIconAndTexts) {
    // The number of offers a new player gets in each edition. Adding or removing a skill in the
    // content changes it, so the two have to be kept in step.
    const std::pair<const char*, std::size_t> pools[] = {{"pellandor", 20}, {"fennimar", 20},  {"karnovel", 17},
                                                         {"zaltrope", 18},  {"orbelline", 34}, {"tembrel", 0}};
    for (const auto& [edition, size] : pools) {
        enter(edition);
        const std::vector<Sprite> icons = publishSkillIcons();
        EXPECT_THAT(buildSkillPool(), SizeIs(size)) << edition;
        // Taken by value, because the inner loop raises the level to go through the texts of all
        // levels up to the highest.
        for (Skill skill : buildSkillPool()) {
            EXPECT_TRUE(findSkillIcon(skill.skillIconPath, icons.begin(), icons.end())) << skill.skillIconPath;
            // A key without a text would show as it is.
            for (; skill.skillLevel <= Skill::maxSkillLevel; ++skill.skillLevel)
                for (const std::string& text : {skillDisplayName(skill), skillDescription(skill)})
                    EXPECT_FALSE(contains(text, "_")) << edition << ": " << text;
        }
    }
}

TEST_F(SkillTest, AWeaponGainsTheDamageThatItsCardsPromise) {
    enter("pellandor");
    for (const char* key : {"amulet", "throwing_gossip", "rotating_gossip", "sword", "icepick_gun", "star_gun",
                            "umbrath_gun", "harrowgast", "pyrelance_beam"}) {
        // Indexed by level, hence one entry more than the highest level. The weapon is built
        // inactive, as just its table is read.
        const std::vector<int> damage =
            build<RangedWeapon>(fmt::format("{{from: weapons/{}, active: false}}", key)).levelsDamagePoint;
        ASSERT_THAT(damage, SizeIs(Skill::maxSkillLevel + 1)) << key;
        // Starts at 2, the first level with a learned level below it to compare with.
        for (int level = 2; level <= Skill::maxSkillLevel; ++level) {
            const std::string card = skillDescription({.skillName = key, .skillLevel = level});
            // The piece after the word for damage and its plus sign begins with the number, and
            // stoi stops at the first character that is not part of it: "3, 10%..." gives 3. A
            // card without that text promises 0, so the damage must then stay the same.
            const std::vector<std::string> pieces = split(card, TranslateManager::t("DAMAGE") + "+");
            const int promised = pieces.size() > 1 ? std::stoi(pieces[1]) : 0;
            EXPECT_EQ(damage[level] - damage[level - 1], promised) << key << " " << level << ": " << card;
        }
    }
}

TEST_F(SkillTest, IsDescribedByItsValueOrItsLevel) {
    // Set before the cases are built, because t() translates while the array is being filled.
    SaveManager::Instance->loadedSaveData.lang = "en";
    const auto t = [](const char* key) { return TranslateManager::t(key); };
    // A fixed description wins over everything else. Percent skills turn a fraction into a
    // percentage, 0.3 into 30%, while max_hp shows its value as it is. Amulet at 9, one above the
    // highest level, falls back to its name and level.
    const std::pair<SkillRecord, std::string> cases[] = {
        {{.skillName = "move_speed_percent", .skillDamage = 0.3f}, "Movement speed +30%"},
        {{.skillName = "max_hp", .skillDamage = 0.5f}, "Max HP +0.5"},
        {{.skillName = "attack_percent", .skillDamage = 0.2f}, "Weapon damage +20%"},
        {{.skillName = "hp_regen", .skillDamage = 1, .skillCoolDown = 8}, "Regenerates 1 HP every 8 seconds"},
        {{.skillName = "umbrath_gun", .skillLevel = 3},
         t("DAMAGE") + "+3, 10%" + t("PROB_GENERATE_2X_SIZE_UMBRATH_GUN")},
        {{.skillName = "amulet", .skillLevel = 9, .canOverlap = false}, "Rifle Lv9"},
        {{.skillName = "amulet", ._skillDescription = "fixed"}, "fixed"},
    };
    for (const auto& [skill, text] : cases)
        EXPECT_EQ(skillDescription(skill), text);

    SaveManager::Instance->loadedSaveData.lang = "cn";
    EXPECT_EQ(skillDisplayName({.skillName = "star_gun", .skillLevel = 3, .canOverlap = false}), "星弹 3级");
    // Each underscore becomes a space, so two of them leave two. This text stays English although
    // the language is now cn.
    EXPECT_EQ(toText(SkillRecord{.skillName = "attack__speed", .skillDamage = 0.2f}), "Attack  Speed: +0.2 level 1");
}

TEST_F(SkillTest, ArmorAbsorbsByItsKind) {
    // Settings, damage, what gets through and what armor is left. In the first row half of 7 is
    // 3.5, cut to 3, at the cost of one point. In the second the armor gives its 2 points against
    // 5 and lets 3 through. The third takes up to 4 off, so 2 becomes 0 and not a negative number.
    // Empty armor lets all through, and last_armor does so without losing a point.
    const std::tuple<const char*, int, int, int> cases[] = {
        {"maxValue: 3, reduceDamageRatio: 0.5", 7, 3, 2},
        {"maxValue: 2, armorReduceType: Health", 5, 3, 0},
        {"maxValue: 3, damageReduceType: AbsoluteValue, reduceDamageNumber: 4", 2, 0, 2},
        {"maxValue: 0", 5, 5, 0},
        {"maxValue: 3, skillName: last_armor", 5, 5, 3},
    };
    for (const auto& [settings, damage, through, left] : cases) {
        Armor& armor = build<Armor>(fmt::format("{{Armor: {{owner: /Player, {}}}}}", settings));
        runFrames();
        EXPECT_EQ(armor.takeDamage(damage), through) << settings;
        EXPECT_EQ(armor.value(), left) << settings;
    }
}

TEST_F(SkillTest, AnArmorSkillRaisesItsArmorAndFillsItAtTheFirstLevelOnly) {
    enter("orbelline");
    Armor& armor = build<Armor>("{Armor: {owner: /Player, skillName: guard_armor, maxValue: 3}}");
    // The skill reaches the armor through this list, so the armor has to be entered before
    // learning.
    player().armors.emplace_back(&armor);
    offered("guard_armor")->learn();
    // The first learning lifts the maximum from 3 to 5 and fills the armor. The second must not
    // refill it, which is why one point is taken in between.
    EXPECT_EQ(armor.value(), 5);
    armor.takeDamage(1);
    offered("guard_armor")->learn();
    EXPECT_EQ(armor.value(), 4);
    EXPECT_EQ(armor.maxValue(), 5);
}

TEST_F(SkillTest, TheReverseAreaTurnsEnemiesRoundUntilASecondAfterTheyLeave) {
    Object& area = build("{layer: Weapon, CircleCollider: {radius: 3, isTrigger: true}, main.ReverseSkill: {}}");
    main::Enemy& enemy = build<main::Enemy>("{from: enemies/chaser, position: [1, 0]}");
    run(1);
    // Starting at 1, a chaser would come closer to the player at the origin; a larger x shows that
    // it ran away.
    EXPECT_GT(enemy.object().position().x, 1.2);
    // Deactivating the area counts as leaving it. The enemy is still reversed 0.9 seconds later
    // and no longer at 1.1.
    area.setActive(false);
    run(0.9f);
    EXPECT_TRUE(enemy.reverseDirection);
    run(0.2f);
    EXPECT_FALSE(enemy.reverseDirection);
}

TEST_F(SkillTest, TheWalletHoldsCoinsOrInOneEditionExperience) {
    Currency::increaseCurrency(8, true);
    Currency::reduceCurrency(3, false);
    EXPECT_EQ(Currency::getCurrentCurrency(), 5);
    // Spending 3 with the flag off lowers the wallet to 5 but leaves the game's own count at 8.
    EXPECT_EQ(game().pesos(), 8);

    enter("tembrel");
    Currency::increaseCurrency(5, true);
    Currency::reduceCurrency(20, true);
    EXPECT_EQ(Currency::getCurrentCurrency(), 30);
    // Here the wallet is experience, so the coin count stays untouched even with the flag on.
    EXPECT_EQ(game().pesos(), 0);
}

} // namespace
} // namespace korvanth
