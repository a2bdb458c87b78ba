// The rows of the translation table. `TranslateManager` lays an edition's rows over the common ones.
#pragma once

#include <span>
#include <string_view>

namespace korvanth {

/// An empty text means that the language has no row for the key.
struct TranslationRow {
    std::string_view key;
    std::string_view cn;
    std::string_view en;
};

std::span<const TranslationRow> commonTranslations();
/// Those of the running edition: each replaces the common row of its key, or follows the common rows.
std::span<const TranslationRow> editionTranslations();

} // namespace korvanth
