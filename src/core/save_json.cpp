#include "core/save_json.h"

#include "core/skill_keys.h"
#include "core/skill_texts.h"
#include "engine/system/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace korvanth {
namespace {

/// Its numbers are floats, so that 0.02f is stored as 0.02.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// No save is nearly as deep, and the library copies nested values by recursion.
constexpr int maxDepth = 32;

template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

// Each record lists its stored fields once, for writing and for reading.

void forEachField(MaybeConst<SkillRecord> auto& skill, auto field) {
    field("skillName", skill.skillName);
    field("requiredSkillName", skill.requiredSkillName);
    field("_skillDescription", skill._skillDescription);
    field("skillLevel", skill.skillLevel);
    field("canOverlap", skill.canOverlap);
    field("skillPrice", skill.skillPrice);
    field("skillDamage", skill.skillDamage);
    field("skillRange", skill.skillRange);
    field("skillSpeed", skill.skillSpeed);
    field("skillCoolDown", skill.skillCoolDown);
    field("skillDuration", skill.skillDuration);
    field("genWeight", skill.genWeight);
    field("skillIconPath", skill.skillIconPath);
    field("isTalent", skill.isTalent);
}

void forEachField(MaybeConst<LevelPlayStat> auto& stat, auto field) {
    field("level", stat.level);
    field("difficulty", stat.difficulty);
    field("gameMode", stat.gameMode);
    field("min_survive_time", stat.min_survive_time);
    field("max_survive_time", stat.max_survive_time);
}

void forEachField(MaybeConst<Save> auto& save, auto field) {
    field("pesos", save.pesos);
    field("experience", save.experience);
    field("WeaponLevel", save.WeaponLevel);
    field("rage", save.rage);
    field("highestKillCount", save.highestKillCount);
    field("talentSkills", save.talentSkills);
    field("level1Finished", save.level1Finished);
    field("levelsFinished", save.levelsFinished);
    field("levelsFinishedEasy", save.levelsFinishedEasy);
    field("levelsFinishedHard", save.levelsFinishedHard);
    field("bossLevelsFinished", save.bossLevelsFinished);
    field("charactersUnlocked", save.charactersUnlocked);
    field("itemsUnlocked", save.itemsUnlocked);
    field("resourcesCount", save.resourcesCount);
    field("levelPlayStats", save.levelPlayStats);
    field("statsInt", save.statsInt);
    field("guideShowed", save.guideShowed);
    field("lastCompletedTaskIndex", save.lastCompletedTaskIndex);
    field("storeRating", save.storeRating);
    field("lang", save.lang);
}

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = std::same_as<T, std::map<std::string, typename T::mapped_type>>;

template <class T>
Json stored(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (List<T>) {
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(stored(item));
        return list;
    } else if constexpr (Map<T>) {
        Json map = Json::object();
        for (const auto& [key, item] : value)
            map[key] = stored(item);
        return map;
    } else {
        Json record = Json::object();
        forEachField(value, [&record]<class Field>(const char* key, const Field& field) {
            if constexpr (!std::same_as<Field, std::optional<std::string>>)
                record[key] = stored(field);
            else if (field)
                record[key] = *field;
        });
        if constexpr (std::same_as<T, SkillRecord>) {
            record["callbackAfterLearn"] = nullptr;
            record["skillDisplayName"] = skillDisplayName(value);
            record["skillDescription"] = skillDescription(value);
        }
        return record;
    }
}

void require(bool fits, std::string_view key, std::string_view expected) {
    if (!fits)
        throw std::runtime_error(fmt::format("\"{}\" is not {}", key, expected));
}

bool holdsInt(const Json& json) {
    if (!json.is_number())
        return false;
    const double number = json.get<double>();
    return number == std::trunc(number) && number >= INT_MIN && number <= INT_MAX;
}

template <class T>
void load(const Json& json, T& value, std::string_view key) {
    if constexpr (std::same_as<T, bool>) {
        require(json.is_boolean(), key, "true or false");
        value = json.get<bool>();
    } else if constexpr (std::same_as<T, int>) {
        require(holdsInt(json), key, "a whole number of 32 bits");
        value = json.get<int>();
    } else if constexpr (std::same_as<T, float>) {
        require(json.is_number(), key, "a number");
        value = json.get<float>();
    } else if constexpr (std::is_assignable_v<T&, std::string>) {
        require(json.is_string(), key, "a text");
        value = json.get<std::string>();
    } else if constexpr (List<T>) {
        require(json.is_array(), key, "a list");
        for (const Json& item : json)
            load(item, value.emplace_back(), key);
    } else if constexpr (Map<T>) {
        require(json.is_object(), key, "a map");
        for (const auto& entry : json.items())
            load(entry.value(), value[entry.key()], entry.key());
    } else {
        require(json.is_object(), key, "a record");
        forEachField(value, [&json](const char* name, auto& field) {
            if (const auto found = json.find(name); found != json.end() && !found->is_null())
                load(*found, field, name);
        });
    }
}

/// Refuses a text nested deeper than `maxDepth` before the library sees it. A scan of its own keeps reading linear:
/// the parser's own callback, asked after every element, rescans the list that holds it.
void requireShallow(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // An escaped character never ends the text.
            i += c == '\\' ? 1 : 0;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            require(++depth <= maxDepth, "the save", "as shallow as a save is");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

/// Levels and tasks are numbered far below this. A save that claims more is held here, so that the next level or
/// task can still be counted.
constexpr int mostLevelsOrTasks = 1'000'000;

void holdLevelNumbers(std::vector<int>& levels) {
    for (int& level : levels)
        level = std::min(level, mostLevelsOrTasks);
}

/// A talent is looked up and shown by its key, and its texts are made from the translation table's patterns; a key
/// that no rule knows could pick a pattern that wants values it does not get.
void requireKnownTalents(const Save& save) {
    for (const SkillRecord& talent : save.talentSkills)
        require(std::ranges::count(SkillKeys::all, talent.skillName) > 0,
                fmt::format("talentSkills: {}", talent.skillName), "a known skill");
}

} // namespace

std::string toJson(const Save& save) {
    Json json = stored(save);
    if (save.lang.empty())
        json["lang"] = nullptr;
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Save saveFromJson(std::string_view text) {
    requireShallow(text);
    Save save;
    load(Json::parse(text), save, "the save");
    requireKnownTalents(save);
    for (std::vector<int>* levels :
         {&save.levelsFinished, &save.levelsFinishedEasy, &save.levelsFinishedHard, &save.bossLevelsFinished})
        holdLevelNumbers(*levels);
    save.lastCompletedTaskIndex = std::min(save.lastCompletedTaskIndex, mostLevelsOrTasks);
    return save;
}

} // namespace korvanth
