// Every reader of text meets mangled copies of a sound one. It may refuse them, with the exception that its callers
// catch, but it must not crash, hang or offend a sanitizer. KORVANTH_FUZZ_SECONDS=180 gives each reader that long.
#include "core/save.h"
#include "core/save_json.h"
#include "enemies/enemy_wave.h"
#include "enemies/stage_script.h"
#include "engine/content/node.h"
#include "engine/math/random.h"
#include "gameflow/levels_config.h"
#include "gameflow/map/map_data.h"
#include "games/inventory/xml.h"
#include "games/minefield/field_plan.h"
#include "games/tiles/tile_layout.h"
#include "platform/version_info.h"
#include "support/arena_test.h"
#include "ui/dialogue.h"
#include "weapons/bullet_pattern.h"

#include <chrono>

namespace korvanth {
namespace {

struct Reader {
    const char* name;
    std::string (*sample)();
    /// Whether the text was taken as sound.
    bool (*accepts)(const std::string& text);
};

void mangle(std::string& text, RandomSequence& random) {
    static const std::vector<std::string> pieces{
        "0",   "-1",   "1e38", "1e999", "2147483647", "-2147483648", "99999999999999999999",
        "nan", "null", "true", "\"",    "[",          "]",           "{",
        "}",   ",",    ":",    "|",     "-",          "=",           "\n",
        " ",   "\\",   "&a ",  "*a",    "<",          ">",           "$",
        "/",   "..",   "\xff", {'\0'}};
    const auto anywhere = [&] { return static_cast<std::size_t>(random.range(0, static_cast<int>(text.size()) + 1)); };
    const auto few = [&] { return static_cast<std::size_t>(random.range(0, 12)); };
    for (int slips = random.range(1, 4); slips > 0; --slips) {
        const std::size_t place = anywhere();
        const float choice = random.value();
        const std::string& piece = pieces[random.range(0, static_cast<int>(pieces.size()))];
        if (const std::size_t digit = text.find_first_of("0123456789", place); choice < 0.35f && digit != text.npos)
            text.replace(digit, 1, piece);
        else if (choice < 0.7f)
            text.replace(place, few() / 4, piece);
        else if (choice < 0.85f)
            text.erase(place, few());
        else if (choice < 0.97f)
            text.insert(place, text.substr(anywhere(), few()));
        else
            text.resize(place);
    }
}

const Reader readers[]{
    {"Save", [] { return toJson(Save()); },
     [](const std::string& text) {
         const std::string stored = toJson(saveFromJson(text));
         EXPECT_NO_THROW(EXPECT_EQ(toJson(saveFromJson(stored)), stored)) << text;
         return true;
     }},
    {"MapFile",
     [] {
         return MapData{{{"chest", {1, 2.5f, 0}, 3}, {"pad", {-4, 0, 0}, 0}}}.toJson();
     },
     [](const std::string& text) { return MapData::fromJson(text).has_value(); }},
    {"BulletPattern", [] { return files::read("content/common/patterns/blossom.txt"); },
     [](const std::string& text) { return StagePattern(text).whole && findPatternFaults(text).empty(); }},
    {"WaveLine", [] { return std::string("3,10-5-0-1,2.5,px+1|py_cache+2"); },
     [](const std::string& text) { return WaveLine::read(text, 4).wave.count <= WaveLine::maxCount; }},
    {"StageScript", [] { return std::string("weaponAttack,4\nstrike,2.5\nonlyChase,1"); },
     [](const std::string& text) { return StageScript(text).faults.empty(); }},
    {"Position", [] { return std::string("px_clearcache+1.5|scrt"); },
     [](const std::string& text) {
         float x = 0;
         float y = 0;
         for (const auto syntax : {PositionExpression::Syntax::Wave, PositionExpression::Syntax::BulletPattern})
             PositionExpression(text, syntax).evaluate(x, y, [](int) { return Vec2{}; });
         return true;
     }},
    {"TileLayout", [] { return files::read("content/editions/brimtaley/boards/rival_1.txt"); },
     [](const std::string& text) { return !ThreeTilesMatch::parseLayout(text, 12).empty(); }},
    {"LevelsConfig",
     [] {
         return std::string(R"([{"gameMode": "default", "levels": [{"rows": 9, "cols": 8, "density": 0.2,)"
                            R"( "empty_lands": [[0, 0], [8, 7]]}]}])");
     },
     [](const std::string& text) {
         for (const main::LevelsConfig& mode : main::LevelsConfig::parseList(text))
             for (const main::LevelEntry& level : mode.levels)
                 FieldPlan::read(level);
         return true;
     }},
    {"DialogueTables", [] { return std::string(R"({"default": ["你好，1", "b"], "boss-start": []})"); },
     [](const std::string& text) {
         Dialogue dialogue;
         dialogue.jsonTexts = text;
         return Dialogue::check(dialogue).empty();
     }},
    {"VersionFile", [] { return std::string(R"({"version": "1.10.2", "description": "New", "url": "http://a/b"})"); },
     [](const std::string& text) {
         const std::optional<VersionInfo> info = VersionInfo::parse(text);
         EXPECT_FALSE(info && isOlderVersion(info->version, info->version)) << text;
         return info && isOlderVersion("1.9", info->version);
     }},
    {"Xml", [] { return std::string(R"(<?xml version="1.0"?><bag><item id="1"><sum>20</sum>a &amp; b</item></bag>)"); },
     [](const std::string& text) { return !xml::appendToRoot(text, XmlElement::parse(text, "bag")).empty(); }},
};

class Fuzz : public ArenaTest {
protected:
    void feed(const std::string& sample, const std::function<bool(const std::string&)>& accepts, int rounds) {
        ASSERT_TRUE(accepts(sample));
        const char* seconds = std::getenv("KORVANTH_FUZZ_SECONDS");
        const auto end = Clock::now() + std::chrono::seconds(seconds ? std::stoi(seconds) : 0);
        RandomSequence random(1);
        int round = 0;
        int accepted = 0;
        for (; (round < rounds || Clock::now() < end) && !HasFailure(); ++round) {
            std::string text = sample;
            mangle(text, random);
            try {
                accepted += accepts(text);
            } catch (const std::exception&) {
                // A refusal.
            }
            takeErrors();
        }
        fmt::print("{} of {} mangled texts were accepted\n", accepted, round);
        // Either extreme would mean that the texts never get past the reader's first step.
        EXPECT_GT(accepted, 0);
        EXPECT_LT(accepted, round);
    }

private:
    using Clock = std::chrono::steady_clock;
};

class FuzzReader : public Fuzz, public testing::WithParamInterface<Reader> {};

TEST_P(FuzzReader, SurvivesMangledText) {
    feed(GetParam().sample(), GetParam().accepts, 2000);
}

INSTANTIATE_TEST_SUITE_P(, FuzzReader, testing::ValuesIn(readers), [](const auto& info) { return info.param.name; });

TEST_F(Fuzz, AMangledTemplateIsRefusedOrRuns) {
    const std::string sample = R"(
from: [enemies/shooter]
position: [1, 2]
scale: 1
rotation: 30
main.Enemy: {maxHitPoint: 10, speedMultiple: 0.4, stages: ["weaponAttack,3"], spriteRenderer: Body}
BoxCollider: &a {size: [0.2, 1], offset: [0, 0]}
children:
  - {name: Body, SpriteRenderer: {sprite: enemies/chaser, color: accent/0.5, sortingOrder: 1}}
  - {name: Gun, RangedWeapon: {bullet: $bullets/orb_red, startAttackDelay: 0, swingCoolDown: 2}})";
    const auto runs = [](const std::string& text) {
        const Ref<Object> built = &build(text);
        runFrames(2);
        if (built)
            built->destroy();
        return true;
    };
    feed(sample, runs, 1000);
}

} // namespace
} // namespace korvanth
