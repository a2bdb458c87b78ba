/*
 * Keeps one list of key and text pairs per language and answers lookups from it. The lists live in
 * a service of the current world, whose constructor lays the edition's rows over the common ones;
 * lookups and later additions all reach it through rowsOf. A lookup reads the language from the
 * save each time, so a changed setting takes effect on the next call.
 */
#include "core/translate_manager.h"

#include "core/running_level.h"
#include "core/save_manager.h"
#include "core/translation_rows.h"
#include "engine/scene/world.h"
#include "engine/system/text.h"

#include <fmt/args.h>

#include <algorithm>
#include <stdexcept>

namespace korvanth {
namespace {

using Rows = TranslateManager::Rows;

constexpr std::string_view chinese = "cn";
constexpr std::string_view english = "en";
/// What the game writes without the table.
constexpr std::string_view basicCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz级0123456789 时停中.,继续";

// Matches the whole key, case included. The iterator lasts only until rows are added or removed.
Rows::iterator findRow(Rows& rows, std::string_view key) {
    return std::ranges::find(rows, key, &Rows::value_type::first);
}

/// An empty text takes the row away.
void setRow(Rows& rows, std::string_view key, std::string_view text) {
    // An existing row keeps its place when its text changes. An empty text for an unknown key does
    // nothing.
    const auto row = findRow(rows, key);
    if (row == rows.end() && !text.empty())
        rows.emplace_back(key, text);
    else if (row != rows.end() && text.empty())
        rows.erase(row);
    else if (row != rows.end())
        row->second = text;
}

struct Table : Service {
    Rows cn;
    Rows en;

    Table() {
        // The order matters: the later layer overwrites or removes what the earlier one set.
        for (const auto layer : {commonTranslations(), editionTranslations()})
            for (const TranslationRow& row : layer) {
                setRow(cn, row.key, row.cn);
                setRow(en, row.key, row.en);
            }
        // Passes the member directly, since rowsOf would ask for the service that is still being
        // built here.
        if (RunningLevel::current && RunningLevel::current->isDebug)
            Log::info("all chars: {}", TranslateManager::concatDictValsForFontAsset(cn));
    }
};

// Any language other than "en" means the Chinese rows, for writing as well as reading.
Rows& rowsOf(std::string_view lang) {
    Table& table = World::current().service<Table>();
    return lang == english ? table.en : table.cn;
}

// Surplus arguments are ignored. The values are strings, so a numeric format such as "{0:.1f}" in
// a text would throw.
std::string fill(std::string_view pattern, const TranslateManager::Arguments& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const std::string& argument : args)
        values.push_back(argument);
    return fmt::vformat(pattern, values);
}

// Compares whole UTF-8 characters, never single bytes, so a Chinese character is not cut apart.
void appendNewCharacters(std::string& known, std::string_view text) {
    for (const std::string& character : utf8Characters(text))
        if (!contains(known, character))
            known += character;
}

} // namespace

std::string TranslateManager::getLang() {
    const bool isEnglish = SaveManager::Instance && trim(SaveManager::Instance->loadedSaveData.lang) == english;
    return std::string(isEnglish ? english : chinese);
}

std::string TranslateManager::t(std::string_view id, const Arguments& args) {
    return tWithDefaultValue(id, std::nullopt, args);
}

std::string TranslateManager::tWithDefaultValue(std::string_view id, const std::optional<std::string>& defaultValue,
                                                const Arguments& args) {
    Rows& rows = rowsOf(getLang());
    const auto row = findRow(rows, id);
    // Only a found text is filled in. A default or a bare key comes back as it is, braces
    // included.
    return row == rows.end() ? defaultValue.value_or(std::string(id)) : fill(row->second, args);
}

void TranslateManager::addTranslateItem(std::string_view k, std::string_view v, std::string_view lang, bool overwrite) {
    Rows& rows = rowsOf(lang);
    // Checked before anything is written, so a refused call leaves the table unchanged.
    if (!overwrite && findRow(rows, k) != rows.end())
        throw std::invalid_argument(fmt::format("the language \"{}\" has a text for \"{}\" already", lang, k));
    setRow(rows, k, v);
}

void TranslateManager::addSkillDescriptionTranslateItem(std::string_view skillName, std::string_view skillDescription,
                                                        int skillLevel, std::string_view lang, bool overwrite) {
    addTranslateItem(levelDescriptionKey(skillName, skillLevel), skillDescription, lang, overwrite);
}

std::string TranslateManager::levelDescriptionKey(std::string_view skillName, int skillLevel) {
    return toUpper(fmt::format("{}_level_{}_description", skillName, skillLevel));
}

const Rows& TranslateManager::rows(std::string_view lang) {
    return rowsOf(lang);
}

// Scans the texts but not the keys, and starts from the basic characters even when there are no
// rows.
std::string TranslateManager::concatDictValsForFontAsset(const Rows& dict) {
    std::string characters(basicCharacters);
    for (const auto& [key, text] : dict)
        appendNewCharacters(characters, text);
    if (RunningLevel::current)
        appendNewCharacters(characters, RunningLevel::current->dialogueText());
    return characters;
}

} // namespace korvanth
