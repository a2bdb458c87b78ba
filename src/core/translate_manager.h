// The texts that the program itself supplies, by key, in Chinese ("cn") and English ("en"). The table is built on first
// use, with the rows of the running edition.
#pragma once

#include "engine/system/log.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

class TranslateManager {
public:
    /// The values for "{0}", "{1}" and so on.
    using Arguments = std::vector<std::string>;
    /// Keys and their texts, in the order in which they were added.
    using Rows = std::vector<std::pair<std::string, std::string>>;

    /// The save's language; "cn" when it has none, or one that the table lacks.
    static std::string getLang();

    /// The text of a key in the current language, or else the key itself. Throws for a text that needs more arguments.
    static std::string t(std::string_view id, const Arguments& args = {});
    /// The same, but a missing key gives `defaultValue` if there is one.
    static std::string tWithDefaultValue(std::string_view id, const std::optional<std::string>& defaultValue,
                                         const Arguments& args = {});

    /// Throws for a key that exists already, unless told to overwrite it.
    static void addTranslateItem(std::string_view k, std::string_view v, std::string_view lang, bool overwrite = false);
    static void addSkillDescriptionTranslateItem(std::string_view skillName, std::string_view skillDescription,
                                                 int skillLevel, std::string_view lang, bool overwrite = false);
    /// "amulet" and 1 give "AMULET_LEVEL_1_DESCRIPTION".
    static std::string levelDescriptionKey(std::string_view skillName, int skillLevel);

    static const Rows& rows(std::string_view lang);
    /// Every character that a font needs for these rows and for the level's story, each once.
    static std::string concatDictValsForFontAsset(const Rows& dict);
};

} // namespace korvanth
