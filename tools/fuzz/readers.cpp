/*
 * Holds a table of text readers, each with a sample and a function that says whether a text is
 * taken, and runs one of them on a given text. Those functions call the game's own parsers, and
 * some then check through promise what must hold of the result. feed sorts what happens into three
 * outcomes: true is accepted, false or an ordinary exception is refused, and Broken is a fault.
 */
#include "fuzz/readers.h"

#include "core/save.h"
#include "core/save_json.h"
#include "enemies/enemy_wave.h"
#include "enemies/position_expression.h"
#include "enemies/stage_script.h"
#include "engine/system/files.h"
#include "gameflow/levels_config.h"
#include "gameflow/map/map_data.h"
#include "games/inventory/xml.h"
#include "games/minefield/field_plan.h"
#include "games/tiles/tile_layout.h"
#include "platform/version_info.h"
#include "ui/dialogue.h"
#include "weapons/bullet_pattern.h"

#include <algorithm>

namespace korvanth::fuzz {
namespace {

// Broken is the only exception that feed reports as a fault, so a check must throw it to be
// noticed. The message quotes at most the first 200 bytes of the text.
void promise(bool kept, std::string_view what, const std::string& text) {
    if (!kept)
        throw Broken(fmt::format("{}, for the text {:?}", what, text.substr(0, 200)));
}

bool readsSave(const std::string& text) {
    const Save save = saveFromJson(text);
    // A save that was read can always be written, and reads back as it was written.
    std::string stored;
    // A failure to write must become Broken here; left alone, feed would take it for a refusal of
    // the text.
    try {
        stored = toJson(save);
    } catch (const std::exception& failure) {
        promise(false, fmt::format("a save that was read cannot be written ({})", failure.what()), text);
    }
    // Compares the two written texts, not the saves, so whatever toJson leaves out is not checked.
    promise(toJson(saveFromJson(stored)) == stored, "a written save reads back otherwise", text);
    return true;
}

bool readsVersionFile(const std::string& text) {
    const std::optional<VersionInfo> info = VersionInfo::parse(text);
    promise(!info || !isOlderVersion(info->version, info->version), "a version is older than itself", text);
    // Accepts only versions newer than 1.9. The sample 1.10.2 passes only if its parts are
    // compared as numbers, since as plain text it sorts before 1.9.
    return info && isOlderVersion("1.9", info->version);
}

bool readsPosition(const std::string& text) {
    float x = 0;
    float y = 0;
    // The same text must get through both syntaxes; an exception from either refuses it.
    for (const auto syntax : {PositionExpression::Syntax::Wave, PositionExpression::Syntax::BulletPattern})
        PositionExpression(text, syntax).evaluate(x, y, [](int) { return Vec2{}; });
    return true;
}

bool readsLevelsConfig(const std::string& text) {
    // One level that throws refuses the whole text, even if the levels before it were sound.
    for (const main::LevelsConfig& mode : main::LevelsConfig::parseList(text))
        for (const main::LevelEntry& level : mode.levels) {
            const FieldPlan plan = FieldPlan::read(level);
            promise(plan.rows <= FieldPlan::longestSide && plan.cols <= FieldPlan::longestSide,
                    "a mine field is larger than a board can be", text);
        }
    return true;
}

bool readsDialogue(const std::string& text) {
    Dialogue dialogue;
    dialogue.jsonTexts = text;
    return Dialogue::check(dialogue).empty();
}

// The name picks the reader and also its corpus folder, so renaming an entry parts it from its
// seeds. Samples read from content/ need the project's root as the working directory.
const Reader all[]{
    {"Save", [] { return toJson(Save()); }, readsSave},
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
    {"Position", [] { return std::string("px_clearcache+1.5|scrt"); }, readsPosition},
    {"TileLayout", [] { return files::read("content/editions/brimtaley/boards/rival_1.txt"); },
     [](const std::string& text) { return !ThreeTilesMatch::parseLayout(text, 12).empty(); }},
    {"LevelsConfig",
     [] {
         return std::string(R"([{"gameMode": "default", "levels": [{"rows": 9, "cols": 8, "density": 0.2,)"
                            R"( "empty_lands": [[0, 0], [8, 7]]}]}])");
     },
     readsLevelsConfig},
    {"DialogueTables", [] { return std::string(R"({"default": ["你好，1", "b"], "boss-start": []})"); }, readsDialogue},
    {"VersionFile", [] { return std::string(R"({"version": "1.10.2", "description": "New", "url": "http://a/b"})"); },
     readsVersionFile},
    {"Xml", [] { return std::string(R"(<?xml version="1.0"?><bag><item id="1"><sum>20</sum>a &amp; b</item></bag>)"); },
     [](const std::string& text) { return !xml::appendToRoot(text, XmlElement::parse(text, "bag")).empty(); }},
};

} // namespace

std::span<const Reader> readers() {
    return all;
}

const Reader* readerNamed(std::string_view name) {
    const auto found = std::ranges::find(all, name, &Reader::name);
    return found == std::end(all) ? nullptr : &*found;
}

Outcome feed(const Reader& reader, const std::string& text, std::string* fault) {
    try {
        return reader.accepts(text) ? Outcome::Accepted : Outcome::Refused;
    } catch (const Broken& broken) {
        // Broken is itself a std::exception, so its handler must stand before the general one.
        // fault is written only here and keeps its old value for the other outcomes.
        if (fault)
            *fault = broken.what();
        return Outcome::Broken;
    } catch (const std::exception&) {
        return Outcome::Refused;
    }
}

std::string corpusFolder(const Reader& reader) {
    return fmt::format("tests/fuzz/corpus/{}", reader.name);
}

} // namespace korvanth::fuzz
