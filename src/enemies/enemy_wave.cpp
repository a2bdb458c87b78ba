/*
 * Turns a line such as "10,1-3,2.5,px|py" into a wave, or refuses it with a reason. The line is
 * split at commas, each field is checked in turn, and the first failure ends the reading. The
 * position is parsed but not evaluated, so no player or view is needed. The fault search uses the
 * same reader as the spawner, so both accept the same lines.
 */
#include "enemies/enemy_wave.h"

#include "engine/system/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace korvanth {
namespace {

// The order is that of the fields in a line, as the values serve as indices.
enum Field : std::size_t { countField, weightsField, intervalField, positionField };

std::vector<float> readWeights(std::string_view text, std::size_t templateCount) {
    std::vector<float> weights;
    // The dash separates, so "1-3" means weights 1 and 3: the second template comes three times as
    // often as the first.
    for (const std::string& piece : split(text, '-'))
        weights.push_back(parseFloat(piece));
    // At least one positive weight is required, because the weights are later divided by their
    // sum.
    if (std::none_of(weights.begin(), weights.end(), [](float weight) { return weight > 0; }))
        throw std::invalid_argument("no weight is positive");
    // A spawner without any template creates nothing, whatever its lines say.
    if (templateCount > 0 && weights.size() > templateCount)
        throw std::invalid_argument(
            fmt::format("{} weights, but the spawner has {} enemy templates", weights.size(), templateCount));
    return weights;
}

WaveLine readFields(const std::vector<std::string>& fields, std::size_t templateCount) {
    // An index also serves as a count here: "5,1" has two fields, and 2 <= 2 refuses it.
    if (fields.size() <= intervalField)
        throw std::invalid_argument("expected count,weights,interval");

    WaveLine line;
    line.wave.count = parseInt(fields[countField]);
    // 5000 still passes and 5001 does not.
    if (line.wave.count > WaveLine::maxCount)
        throw std::invalid_argument(fmt::format("a line creates {} enemies at most", WaveLine::maxCount));
    line.wave.enemyWeights = readWeights(fields[weightsField], templateCount);
    line.wave.interval = parseFloat(fields[intervalField]);
    if (line.wave.interval < 0)
        throw std::invalid_argument("the seconds until the next line must not be negative");
    // The fourth field is optional and anything after it is ignored.
    line.wave.hasPos = fields.size() > positionField;
    if (line.wave.hasPos)
        line.position = PositionExpression(fields[positionField], PositionExpression::Syntax::Wave);
    return line;
}

} // namespace

WaveLine WaveLine::read(std::string_view text, std::size_t templateCount) {
    try {
        return readFields(split(text, ','), templateCount);
    } catch (const std::invalid_argument& reason) {
        // The same exception type is thrown again, since callers catch only that one.
        throw std::invalid_argument(fmt::format("wave line \"{}\": {}", text, reason.what()));
    }
}

std::vector<ScriptFault> findWaveFaults(std::string_view script, std::size_t templateCount) {
    std::vector<ScriptFault> faults;
    for (const auto& [line, index] : Util::numberedStringList(script)) {
        try {
            // Only the exception matters here; the parsed line is dropped. A line yields one fault
            // at most.
            WaveLine::read(line, templateCount);
        } catch (const std::invalid_argument& fault) {
            faults.push_back({index, fault.what()});
        }
    }
    return faults;
}

} // namespace korvanth
