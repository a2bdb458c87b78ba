/*
 * Turns the text of a board into card places, giving up at the first bad line. `layoutFaults` runs
 * the same parser over every text and keeps only the messages, so a check refuses just what
 * dealing would refuse.
 */
#include "games/tiles/tile_layout.h"

#include "core/script_text.h"
#include "engine/system/text.h"

#include <fmt/core.h>

#include <stdexcept>

namespace korvanth::ThreeTilesMatch {
namespace {

constexpr std::size_t fieldCount = 4;

CardPlace parseCard(const std::string& line, std::size_t spriteCount) {
    const std::vector<std::string> fields = split(line, ',');
    // "1, 2, 0" is refused; in "1, 2, 0, 5, 9" the 9 is not read.
    if (fields.size() < fieldCount)
        throw std::invalid_argument("expected x, y, layer and picture");
    const CardPlace card{{parseFloat(fields[0]), parseFloat(fields[1])}, parseInt(fields[2]), parseInt(fields[3])};
    // With 10 pictures, 0 to 9 pass, while -1 and 10 are refused.
    if (card.spriteIndex < 0 || static_cast<std::size_t>(card.spriteIndex) >= spriteCount)
        throw std::invalid_argument(fmt::format("there is no picture {}", card.spriteIndex));
    return card;
}

} // namespace

std::vector<CardPlace> parseLayout(std::string_view text, std::size_t spriteCount) {
    std::vector<CardPlace> cards;
    for (const std::string& line : Util::parseStringList(text)) {
        try {
            cards.push_back(parseCard(line, spriteCount));
        } catch (const std::invalid_argument& fault) {
            // Puts the line in front of the reason, as in: card "1, 2, 0, 12": there is no picture
            // 12.
            throw std::invalid_argument(fmt::format("card \"{}\": {}", line, fault.what()));
        }
    }
    return cards;
}

std::vector<std::string> layoutFaults(const std::vector<std::string>& texts, std::size_t spriteCount) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        try {
            parseLayout(texts[i], spriteCount);
        } catch (const std::invalid_argument& fault) {
            faults.push_back(fmt::format("tilesConfigText {}, {}", i, fault.what()));
        }
    }
    return faults;
}

} // namespace korvanth::ThreeTilesMatch
