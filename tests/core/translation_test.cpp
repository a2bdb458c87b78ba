/*
 * Checks how TranslateManager picks a text from the edition being played and the language in the
 * save, and how it fills in arguments. play writes a minimal edition into a temporary content
 * folder, starts the program on it and sets the language directly in the keeper's record. Tests
 * that do not call play use the edition the base fixture starts with. Talents are covered here
 * too, because writing a save also produces their texts, so a missing argument there could stop
 * the record from being written.
 */
#include "core/core_test.h"
#include "core/save_json.h"
#include "core/skill_keys.h"
#include "core/translate_manager.h"
#include "engine/widgets/text.h"

#include <climits>
#include <set>

namespace korvanth {
namespace {

using testing::EndsWith;

class TranslationTest : public CoreTest {
protected:
    // A destructor's body runs before the members are destroyed, so begin() is called while the
    // temporary content folder still exists.
    ~TranslationTest() override { begin(); }

    /// Plays an edition that has nothing but its identifier.
    void play(const std::string& edition, const std::string& lang = "") {
        // The two shared files are copied from the real content, by a path relative to the working
        // directory, so the tests must run where "content" can be found.
        for (const std::string file : {"/common/layers.yaml", "/common/palette.yaml"})
            files::write(content.path() + file, files::read("content" + file));
        files::write(fmt::format("{}/editions/{}/edition.yaml", content.path(), edition),
                     fmt::format("{{identifier: com.korvanth.{}, title: T, summary: S, scenes: [Level]}}", edition));
        // The files have to be in place before begin() is pointed at their folder. The language is
        // set on the record without a load, so no save file is involved.
        begin(edition, content.path());
        build<SaveManager>("SaveManager: {}").loadedSaveData.lang = lang;
    }

    files::TemporaryFolder content;
};

TEST_F(TranslationTest, EachEditionHasItsNumberOfRows) {
    const std::tuple<std::string, std::size_t, std::size_t> sizes[] = {{"pellandor", 86, 86},
                                                                       {"karnovel", 86, 86},
                                                                       {"tembrel", 102, 83},
                                                                       {"orbelline", 120, 120},
                                                                       {"crestavel", 112, 86}};
    // The five Chinese tables have 506 rows together but only 163 different keys, since editions
    // share many. Adding a row to an edition changes its count above, and the total only if the
    // key is new to all of them. English may have fewer rows, as in tembrel and crestavel.
    std::set<std::string> allKeys;
    for (const auto& [edition, chinese, english] : sizes) {
        play(edition);
        EXPECT_EQ(TranslateManager::rows("cn").size(), chinese) << edition;
        EXPECT_EQ(TranslateManager::rows("en").size(), english) << edition;
        for (const auto& [key, text] : TranslateManager::rows("cn"))
            allKeys.insert(key);
    }
    EXPECT_EQ(allKeys.size(), 163u);
}

TEST_F(TranslationTest, TheTextFollowsTheEditionAndTheSavesLanguage) {
    // A blank or unknown language falls back to Chinese, but a key without an English row, like
    // max_hp in tembrel, gives the key itself and not the Chinese text. The arguments are always 5
    // and 3: the regeneration text puts the second before the first, so they are filled by number
    // and not by order. An unknown key comes back with its braces untouched.
    const std::array<std::string, 4> cases[] = {
        {"pellandor", " ", "START_GAME", "开始"},
        {"pellandor", "en", "START_GAME", "Start"},
        {"pellandor", "fr", "START_GAME", "开始"},
        {"pellandor", "en", "hp_regen_description", "Regenerates 3 HP every 5 seconds"},
        {"pellandor", "cn", "no {0} such key", "no {0} such key"},
        {"karnovel", "en", "amulet", "Rifle"},
        {"tembrel", "cn", "max_hp", "佛祖最大生命"},
        {"tembrel", "en", "max_hp", "max_hp"},
        {"orbelline", "cn", "move_speed_percent", "健步如飞"},
    };
    for (const auto& [edition, lang, key, text] : cases) {
        play(edition, lang);
        EXPECT_EQ(TranslateManager::t(key, {"5", "3"}), text) << edition << " " << lang;
    }
    // A default value is returned without being filled, whereas a row that wants a value and gets
    // none throws.
    EXPECT_EQ(TranslateManager::tWithDefaultValue("missing", "{0}", {"5"}), "{0}");
    EXPECT_ANY_THROW(TranslateManager::t("max_hp_description"));
}

// A talent's key, kind and level all come from the save, and the save writes the talent's texts: whatever it holds,
// the record can be written again in every edition and language.
TEST_F(TranslationTest, EverySavedTalentCanBeWrittenAgain) {
    // Each key is saved in 26 forms, 13 levels with canOverlap on and off, so levels below, within
    // and beyond the ones that have texts all pass through toJson.
    for (const std::string edition : {"pellandor", "karnovel", "tembrel", "orbelline", "crestavel"})
        for (const std::string lang : {"", "en"}) {
            play(edition, lang);
            Save save;
            for (const std::string_view key : SkillKeys::all)
                for (const bool canOverlap : {true, false})
                    for (const int level : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, INT_MAX})
                        save.talentSkills.push_back({.skillName = std::string(key),
                                                     .skillLevel = level,
                                                     .canOverlap = canOverlap,
                                                     .skillDamage = 0.5f,
                                                     .isTalent = true});
            // Its own texts are kept as they are, never filled.
            save.talentSkills.push_back({.skillName = "max_hp", ._skillDescription = "{0}{1}", .skillIconPath = "{0}"});
            EXPECT_NO_THROW(saveFromJson(toJson(save))) << edition << " " << lang;
        }
}

TEST_F(TranslationTest, ARowIsOnlyReplacedOnPurpose) {
    // The row's key is the name in capitals with the level added: "amulet" and 1 give
    // AMULET_LEVEL_1_DESCRIPTION. That row exists already, so the call throws unless its last
    // argument allows replacing.
    EXPECT_ANY_THROW(TranslateManager::addSkillDescriptionTranslateItem("amulet", "新", 1, "cn"));
    TranslateManager::addSkillDescriptionTranslateItem("amulet", "新", 1, "cn", true);
    EXPECT_EQ(TranslateManager::t("AMULET_LEVEL_1_DESCRIPTION"), "新");
}

TEST_F(TranslationTest, TheFontsCharactersIncludeTheStorysEachOnce) {
    addLevel();
    // Only the tail is fixed: 开 occurs in both values yet stands there once.
    EXPECT_THAT(TranslateManager::concatDictValsForFontAsset({{"a", "开始A"}, {"b", "开级门"}}),
                EndsWith("继续开始门龘"));
}

TEST_F(TranslationTest, ALabelTranslatesItsKeyOrElseItsOwnText) {
    // Without a key the label's own text BACK serves as the key. With one, the text is ignored and
    // the argument 4 fills the row. The labels are read after runFrames, once the translator has
    // had its turn.
    const Text& own = build<Text>("{Text: {text: BACK}, TextTranslator: {}}");
    const Text& keyed = build<Text>("{Text: {text: BACK}, TextTranslator: {key: max_hp_description, args: [4]}}");
    runFrames();
    EXPECT_EQ(own.text, "返回");
    EXPECT_EQ(keyed.text, "最大生命+4");
}

} // namespace
} // namespace korvanth
