/*
 * Drives SaveManager against real files in a per-test persistent folder and checks both what it
 * returns and what is left on disk. A round starts with startKeeper, goes through LoadGame, which
 * hands out a reference to the keeper's own record, and ends in SaveGame or another startKeeper
 * that reads the same folder again. The openssl program serves as an independent second
 * implementation of the encryption, while settings with enableEncryption false let a test compare
 * plain JSON. Errors pile up until takeErrors collects them, so tests that expect failures must
 * empty that list, and notices to the player appear as a Canvas only after runFrames.
 */
#include "core/core_test.h"
#include "core/save_json.h"
#include "core/skill_keys.h"
#include "engine/system/build_settings.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include <climits>

namespace korvanth {
namespace {

using std::chrono::steady_clock;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The bound for work that must end at once. It is far above what a refusal needs, so a slow
// machine passes, but waiting on a pipe or an endless device does not.
constexpr auto aMoment = std::chrono::seconds(1);

/// The text of a list of `count` empty records.
std::string emptyRecords(int count) {
    // The comma goes before each record but the first, so 2 gives "[{},{}]" and 0 gives "[]".
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += i == 0 ? "{}" : ",{}";
    return list + "]";
}

// Compared as text with toJson of a fresh Save, so the order of the keys and the lack of spaces
// count as much as the values. A field added to the record has to be added here at the same place.
const std::string newRecord =
    R"({"pesos":0,"experience":0,"WeaponLevel":0,"rage":0,"highestKillCount":0,"talentSkills":[],)"
    R"("level1Finished":false,"levelsFinished":[],"levelsFinishedEasy":[],"levelsFinishedHard":[],)"
    R"("bossLevelsFinished":[],"charactersUnlocked":[],"itemsUnlocked":[],"resourcesCount":{},"levelPlayStats":[],)"
    R"("statsInt":{},"guideShowed":{},"lastCompletedTaskIndex":-1,"storeRating":0,"lang":null})";

class SaveTest : public CoreTest {
protected:
    /// A new start of the program.
    SaveManager& startKeeper(const std::string& settings = "") {
        // begin() has to come before the build, so that the keeper belongs to the new start. The
        // persistent folder outlives it, which lets a second call read what the first keeper
        // wrote.
        begin();
        return build<SaveManager>("SaveManager: {" + settings + "}");
    }

    /// Runs a text through the openssl program with the build's key.
    std::string openssl(const std::string& direction, const std::string& input) const {
        // `direction` is "-e" to encipher or "-d" to decipher. The options -a -A mean Base64 on a
        // single line, and -K and -iv take hexadecimal, hence two digits for each byte, joined
        // without a separator: a byte 10 must become "0a", not "a". The text travels through the
        // files "in" and "out" beside the save, so no shell quoting touches it.
        const std::string folder = options.persistentFolder;
        files::write(folder + "/in", input);
        const std::string command =
            fmt::format("openssl enc {0} -aes-256-cbc -a -A -K {1:02x} -iv {2:02x} -in {3}/in -out {3}/out", direction,
                        fmt::join(build::saveKey, ""), fmt::join(build::saveIv, ""), folder);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return files::read(folder + "/out");
    }

    /// A start on a file that cannot be read: the keeper stands in for it with a new record, and neither a save nor a
    /// new game writes over it.
    void expectStandIn(const std::string& settings = "", const std::string& complaint = "") {
        // Exactly one error may come from the load, and it must name the save file. The keeper
        // then counts as ready but not as loaded, and both SaveGame and NewGame return false in
        // that state. The last takeErrors drops whatever these two reported, so that a caller's
        // next round counts only its own error.
        SaveManager& keeper = startKeeper(settings);
        EXPECT_EQ(toJson(keeper.LoadGame(true)), newRecord);
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(complaint))));
        EXPECT_FALSE(keeper.isLoaded);
        EXPECT_TRUE(SaveManager::isReady());
        EXPECT_FALSE(keeper.SaveGame(1.f));
        EXPECT_FALSE(keeper.NewGame());
        takeErrors();
    }

    // Taken when the fixture is built, so it keeps its value when a test changes
    // options.persistentFolder later. The name matches the one the keeper uses when its settings
    // give no filename.
    const std::string file = options.persistentFolder + "/log.txt";
};

// LoadGame on an empty folder writes the file at once, without a SaveGame.
TEST_F(SaveTest, TheFirstStartWritesANewRecordThatOpensslDeciphers) {
    EXPECT_EQ(toJson(startKeeper().LoadGame(false)), newRecord);
    EXPECT_EQ(openssl("-d", files::read(file)), newRecord);
}

// A partial record is accepted: a null statsModified and an unknown key do no harm, a missing
// lastCompletedTaskIndex becomes -1 rather than 0, and text beyond ASCII arrives unchanged.
TEST_F(SaveTest, ReadsWhatOpensslEnciphersAndDefaultsTheMissingKeys) {
    files::write(file, openssl("-e", R"({"pesos":7,"statsModified":null,"unknown":[1],"itemsUnlocked":["剑"]})"));
    const Save& save = startKeeper().LoadGame(false);
    EXPECT_EQ(save.pesos, 7);
    EXPECT_EQ(save.lastCompletedTaskIndex, -1);
    EXPECT_THAT(save.itemsUnlocked, ElementsAre("剑"));
}

TEST_F(SaveTest, NestedRecordsSurviveANewStart) {
    SaveManager& keeper = startKeeper("enableEncryption: false");
    Save& save = keeper.LoadGame(false);
    // Two rows share level 3 and differ in the optional mode, which is what the lookups at the end
    // tell apart.
    save.talentSkills = {{.skillName = "attack_speed", .skillLevel = 3, .skillDamage = 0.06f, .isTalent = true}};
    save.levelPlayStats = {{3, 0.5f, std::nullopt, 40, 90}, {3, 1, "endless", 5, 6}};
    save.guideShowed["first"] = true;
    save.addResource("apple");
    ASSERT_TRUE(keeper.SaveGame(save));
    // A copy, because `save` refers to the record of a keeper that the next start leaves behind.
    const Save written = save;

    EXPECT_THAT(files::read(file), HasSubstr(R"({"level":3,"difficulty":0.5,"min_survive_time":40,)"));
    // 0.06f is not exactly 0.06: widened to a double it would print as 0.0599999986..., so the
    // writer has to use the short form of the float.
    EXPECT_THAT(files::read(file), HasSubstr(R"("skillDamage":0.06,)"));
    Save& read = startKeeper("enableEncryption: false").LoadGame(false);
    EXPECT_EQ(read.talentSkills, written.talentSkills);
    EXPECT_EQ(toJson(read), toJson(written));
    // Without a mode the row that has none is found, with "endless" the second one, and an unknown
    // mode gives null instead of falling back to the row without a mode.
    EXPECT_EQ(read.findLevelStat(3), &read.levelPlayStats[0]);
    EXPECT_EQ(read.findLevelStat(3, "endless"), &read.levelPlayStats[1]);
    EXPECT_EQ(read.findLevelStat(3, "other"), nullptr);
}

TEST_F(SaveTest, AnUnreadableFileIsNamedAndNeverOverwritten) {
    const std::string good = openssl("-e", R"({"pesos":7,"experience":1234567890})");
    // Each entry breaks at a different stage. Twenty Base64 characters hold 15 bytes, one short of
    // an AES block. The last one changes only bytes of the first of three blocks: length and
    // padding still fit, so deciphering succeeds and the garbled JSON has to be noticed instead.
    std::vector<std::string> damaged{"", "not base64!", good.substr(0, 20), std::string(good).replace(3, 4, "AAAA")};
    // These are enciphered properly, so only the check of the content can refuse them: a word or a
    // fraction for a whole number, 3000000000 beyond the range of int, a list or null in place of
    // the record, an object for a list, a 1 for a boolean, and a missing brace. One bad value
    // refuses the whole record; the valid pesos beside it are not kept.
    for (const char* json :
         {R"({"pesos":7,"rage":"high"})", R"({"pesos":3000000000})", R"({"pesos":1.5})", "[]", "null",
          R"({"levelsFinished":{}})", R"({"talentSkills":[{"isTalent":1}]})", R"({"pesos":7)",
          // Talents that no rule knows: one would pick a text that wants a value, one would forge a report.
          R"({"talentSkills":[{"skillName":"parallel_bullets_count_description"}]})",
          R"({"talentSkills":[{"skillName":"attack_speed"},{"skillName":"x&id=FORGED&z"}]})"})
        damaged.push_back(openssl("-e", json));
    // Deep, yet far within the size of a save.
    damaged.push_back(openssl("-e", R"({"unknown":)" + std::string(1000, '[') + std::string(1000, ']') + "}"));

    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 60));
        files::write(file, content);
        expectStandIn();
        EXPECT_EQ(files::read(file), content);

        // The player in the window is told once, in words, whatever the cause.
        runFrames();
        // One canvas in each round means that the notice of the round before is gone and that the
        // refused SaveGame and NewGame added none of their own.
        const std::vector<Canvas*> shown = Object::findAll<Canvas>();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_THAT(shown[0]->object().descendant("Body/Message")->component<Text>()->text,
                    testing::AllOf(HasSubstr("保持原样"), HasSubstr("都不会保存"), HasSubstr(file)));
    }
}

// Money may stand at INT_MAX, but level numbers and the task index are lowered to somewhere
// between 1000 and half of INT_MAX, which leaves room to add to them without overflow. An ordinary
// 3 is untouched.
TEST_F(SaveTest, NumbersThatRulesCountOnFromAreHeldBelowTheLimit) {
    const Save save = saveFromJson(R"({"pesos":2147483647,"levelsFinished":[3,2147483647],)"
                                   R"("bossLevelsFinished":[2147483647],"lastCompletedTaskIndex":2147483647})");
    EXPECT_EQ(save.pesos, INT_MAX);
    EXPECT_EQ(save.levelsFinished.at(0), 3);
    for (const int number : {save.levelsFinished.at(1), save.bossLevelsFinished.at(0), save.lastCompletedTaskIndex}) {
        EXPECT_GT(number, 1000);
        EXPECT_LT(number, INT_MAX / 2);
    }
    // Every known talent can be written back, whatever its texts ask for.
    for (const std::string_view key : SkillKeys::all) {
        Save withTalent;
        withTalent.talentSkills = {{.skillName = std::string(key), .canOverlap = false},
                                   {.skillName = std::string(key)}};
        EXPECT_NO_THROW(saveFromJson(toJson(withTalent))) << key;
    }
}

TEST_F(SaveTest, ALongListIsReadInLinearTimeAndAFileFarLargerThanASaveIsRefusedAtOnce) {
    // Read with a depth check after each element, as once, these records took seconds even in a release build, and
    // twice as many four times as long. Read in one pass, they take a fraction of a second even on a busy machine.
    constexpr int manyRecords = 100000;
    // steady_clock is not moved by changes to the system time, so the measured span is real.
    auto started = steady_clock::now();
    EXPECT_EQ(saveFromJson(R"({"levelPlayStats":)" + emptyRecords(manyRecords) + "}").levelPlayStats.size(),
              manyRecords);
    EXPECT_LT(steady_clock::now() - started, 5 * aMoment);

    // A real save holds a few kilobytes.
    const std::string huge = R"({"levelPlayStats":)" + emptyRecords(4 * manyRecords) + "}";
    files::write(file, huge);
    started = steady_clock::now();
    expectStandIn("enableEncryption: false", "larger than");
    EXPECT_LT(steady_clock::now() - started, aMoment);
    EXPECT_EQ(files::read(file), huge);
}

// Encryption is off so that the plain save behind the second link would be readable: only being a
// link can get it refused. A link to nothing matters because a check that follows links would take
// the save for absent, and opening a pipe for reading normally blocks until someone opens it for
// writing.
TEST_F(SaveTest, ALinkAPipeOrAFolderInThePlaceOfTheSaveIsLeftAsItIsAndNeverWaitedFor) {
    const std::string elsewhere = options.persistentFolder + "/elsewhere.txt";
    files::write(elsewhere, R"({"pesos":7})");
    const std::pair<const char*, std::function<int()>> strangers[] = {
        {"a link to an endless device", [&] { return symlink("/dev/zero", file.c_str()); }},
        {"a link to a save kept elsewhere", [&] { return symlink(elsewhere.c_str(), file.c_str()); }},
        {"a link to nothing", [&] { return symlink("absent", file.c_str()); }},
        {"a pipe that nobody writes", [&] { return mkfifo(file.c_str(), 0600); }},
        {"a folder", [&] { return mkdir(file.c_str(), 0700); }},
    };
    for (const auto& [stranger, make] : strangers) {
        SCOPED_TRACE(stranger);
        // symlink, mkfifo and mkdir fail when the name is taken, so the stranger of the round
        // before has to go first.
        files::remove(file);
        ASSERT_EQ(make(), 0);
        // symlink_status looks at the link itself; status would follow it and report the kind of
        // its target.
        const auto kind = std::filesystem::symlink_status(file).type();

        const auto started = steady_clock::now();
        expectStandIn("enableEncryption: false");
        EXPECT_LT(steady_clock::now() - started, aMoment);
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), kind);
    }
    EXPECT_EQ(files::read(elsewhere), R"({"pesos":7})");
}

TEST_F(SaveTest, ASaveFileNamedWithAPathIsRefused) {
    for (const char* name : {"../outside.txt", "sub/log.txt", "..", "/tmp/log.txt"}) {
        SCOPED_TRACE(name);
        SaveManager& keeper = startKeeper(fmt::format("filename: \"{}\"", name));
        keeper.LoadGame(false);
        EXPECT_FALSE(keeper.isLoaded);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no plain file name")));
    }
    // Refusing the name must also come before any folder is made or file written for it.
    EXPECT_FALSE(files::exists(options.persistentFolder + "/../outside.txt"));
    EXPECT_FALSE(files::exists(options.persistentFolder + "/sub"));
}

TEST_F(SaveTest, AKeeperThatHasNotLoadedDoesNotWriteOverProgress) {
    files::write(file, R"({"pesos":7})");
    // Without LoadGame the keeper holds only default values, and writing those would replace the 7
    // pesos.
    EXPECT_FALSE(startKeeper("enableEncryption: false").SaveGame(1.f));
    EXPECT_EQ(files::read(file), R"({"pesos":7})");
}

TEST_F(SaveTest, ASaveThatCannotBeMadeIsToldInTheWindow) {
    // A name longer than a file system takes: nothing stands in the way, and still the save cannot be made.
    const std::string tooLong(300, 'x');
    startKeeper("filename: " + tooLong).LoadGame(false);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(tooLong)));
    runFrames();
    const std::vector<Canvas*> shown = Object::findAll<Canvas>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->object().descendant("Body/Title")->component<Text>()->text, "存档无法创建");

    // A data folder that is a file fails the load too, and is told in the same way.
    files::write(options.persistentFolder + "/blocked", "");
    // The folder's path now leads to a plain file, so nothing can be opened below it. LoadGame
    // must report this and return, not throw.
    options.persistentFolder += "/blocked";
    SaveManager& keeper = startKeeper();
    EXPECT_NO_THROW(keeper.LoadGame(true));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("blocked")));
    EXPECT_FALSE(keeper.isLoaded);
    runFrames();
    EXPECT_EQ(Object::findAll<Canvas>().size(), 1);
}

TEST_F(SaveTest, AFailedWriteIsReportedAndTheNextOneMakesUpForIt) {
    SaveManager& keeper = startKeeper();
    keeper.LoadGame(false).pesos = 9;
    // The name changes only after the load, so the keeper counts as loaded and it is the write
    // that fails. The 9 pesos stay in loadedSaveData, from where the later save takes them once
    // the name is restored.
    keeper.filename = "log.txt/below-a-file";
    EXPECT_FALSE(keeper.SaveGame(keeper.loadedSaveData));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("below-a-file")));
    runFrames();
    const std::vector<Canvas*> shown = Object::findAll<Canvas>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->object().descendant("Body/Title")->component<Text>()->text, "存档无法保存");

    keeper.filename = "log.txt";
    EXPECT_TRUE(keeper.SaveGame(keeper.loadedSaveData));
    EXPECT_EQ(startKeeper().LoadGame(false).pesos, 9);
}

// The first load appends 1 to the list and writes the file, but leaves the flag true. The second
// load sees the flag again and must find the 1 already there, or the list would grow to [3,1,1].
TEST_F(SaveTest, TheOldLevelFlagMovesIntoTheListOnce) {
    files::write(file, R"({"level1Finished":true,"levelsFinished":[3]})");
    for (int start = 0; start < 2; ++start) {
        EXPECT_THAT(startKeeper("enableEncryption: false").LoadGame(false).levelsFinished, ElementsAre(3, 1));
        EXPECT_THAT(files::read(file), HasSubstr(R"("level1Finished":true,"levelsFinished":[3,1])"));
    }
}

TEST_F(SaveTest, EachOfARunsCoinsIsBankedOnce) {
    SaveManager& keeper = startKeeper("incrementCoin: true, saveExp: false");
    PlainLevel& level = addLevel();
    Save& save = keeper.LoadGame(true);
    save.pesos = 7;
    // Half of 5 coins is 2.5 and counts as 3, so 7 becomes 10. The rage of 9.9 is cut to 9, and
    // experience stays 0 because saveExp is off.
    level.values = {.pesos = 5, .experience = 80, .weaponLevel = 2, .rage = 9.9f};
    keeper.SaveGame(0.5f);
    EXPECT_EQ(std::tuple(save.pesos, save.experience, save.WeaponLevel, save.rage), std::tuple(10, 0, 2, 9));

    // The level still holds the same 5 coins, all of them banked, so a larger factor adds nothing.
    keeper.SaveGame(1.f);
    EXPECT_EQ(save.pesos, 10);
    // Only the 3 coins gained since the last save are multiplied: 10 + 3 * 2 = 16.
    level.values.pesos = 8;
    keeper.SaveGame(2.f);
    EXPECT_EQ(save.pesos, 16);
    // A purse that shrinks by 2 takes off 2, not 4: the factor applies to gains alone.
    level.values.pesos = 6;
    keeper.SaveGame(2.f);
    EXPECT_EQ(save.pesos, 14);

    // Without incrementCoin the level's 6 coins replace the total, and the factor of 0.5 is not
    // applied to them.
    keeper.incrementCoin = false;
    keeper.SaveGame(0.5f);
    EXPECT_EQ(save.pesos, 6);
}

TEST_F(SaveTest, CountersTellTheirListenersAlsoAfterANewLoad) {
    SaveManager& keeper = startKeeper();
    std::vector<std::string> told;
    // The listener is added to the record of the first load, and the changes are made after a
    // second load by the same keeper, so loading must carry listeners over.
    keeper.LoadGame(false).statsModified.add(keeper, [&](const std::string& name) { told.push_back(name); });
    Save& save = keeper.LoadGame(false);

    // A resource stops at 0 while a stat may go negative, 3 - 5 = -2. The listener is told even
    // when the count stays at 0.
    save.modifyResource("new", -5);
    save.modifyStatsInt("old", 3);
    save.modifyStatsInt("old", -5);
    EXPECT_EQ(save.getResourceCount("new"), 0);
    EXPECT_EQ(save.getStatsInt("old"), -2);
    EXPECT_THAT(told, ElementsAre("new", "old", "old"));

    Save full = saveFromJson(R"({"resourcesCount":{"gem":2147483647},"statsInt":{"low":-2147483648}})");
    // Both counters stop at the ends of int instead of overflowing.
    full.addResource("gem");
    full.modifyStatsInt("low", -1);
    EXPECT_EQ(full.getResourceCount("gem"), INT_MAX);
    EXPECT_EQ(full.getStatsInt("low"), INT_MIN);
}

} // namespace
} // namespace korvanth
