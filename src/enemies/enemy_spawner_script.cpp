// Which wave script the spawner runs, where it begins, and what its lines mean.
#include "actors/level_access.h"
#include "core/script_text.h"
#include "enemies/enemy_spawner.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "progression/loot_container.h"

#include <algorithm>
#include <stdexcept>

namespace korvanth::main {
namespace {

/// One figure for each template, from its drop table; 0 without one.
std::vector<float> lootStats(const std::vector<Ref<Object>>& models, float (*statOf)(const LootContainer&)) {
    std::vector<float> stats;
    for (const Object* model : models) {
        // A missing template or drop table still adds a 0, so that entry i keeps belonging to the
        // template with weight i.
        const LootContainer* loot = model ? model->component<LootContainer>() : nullptr;
        stats.push_back(loot ? statOf(*loot) : 0);
    }
    return stats;
}

float weightedMean(const std::vector<float>& weights, const std::vector<float>& values) {
    float sum = 0;
    float totalWeight = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // A weight beyond the end of the values counts as a value of 0 but still joins the
        // divisor.
        sum += i < values.size() ? weights[i] * values[i] : 0;
        totalWeight += weights[i];
    }
    // The weights must not add up to 0. Weights 1 and 3 with values 10 and 20 give 70 / 4 = 17.5.
    return sum / totalWeight;
}

} // namespace

/// A level without a script of its own repeats that of the nearest level before it.
const PlacedText& EnemySpawner::chooseText() const {
    // This must come before the clamp, whose upper bound would otherwise be 0 and lie below the
    // lower bound of 1.
    if (wavesTexts.empty())
        return wavesText;
    const int level = levelNumber();
    // Levels count from 1 and the list from 0. With five scripts, level 7 begins at index 4 and
    // walks down past blank ones; level 0 begins at index 0.
    for (int index = std::clamp(level, 1, static_cast<int>(wavesTexts.size())) - 1; index >= 0; --index) {
        const PlacedText& text = wavesTexts[static_cast<std::size_t>(index)];
        if (!isBlank(text.text)) {
            Log::info("chosenWaveLevel: {}, currentLevel: {}", index, level);
            return text;
        }
    }
    return wavesText;
}

void EnemySpawner::skipToGotoTag(const std::string& text) {
    const std::map<std::string, int> gotoPosMap = Util::parseStringListGotoPos(text);
    // An unknown tag leaves skipCount as it was and logs the tags that the script does have.
    if (const auto tag = gotoPosMap.find(gotoTag); tag != gotoPosMap.end()) {
        skipCount = tag->second;
        Log::info("set skipcount using goto pos, gotoTag: {}, lineNo: {}, skipCount: {}, gotoPosMap.Keys coutn: {}",
                  gotoTag, tag->second, skipCount, gotoPosMap.size());
        return;
    }
    for (const auto& [name, index] : gotoPosMap)
        Log::info("EnemySpawner waves: key: {}, value: {}", name, index);
}

std::optional<ScriptedWave> EnemySpawner::parseWave(const std::string& line) {
    try {
        auto [wave, position] = WaveLine::read(line, enemies().size());
        // The limit in WaveLine::read applies to the written count, before this scaling. A ratio
        // of 0.2 turns 2 enemies into 0.4, which rounds to 0 and is then raised to 1.
        wave.count = roundToInt(levelDifficultyRatio() * static_cast<float>(wave.count));
        if (wave.count == 0)
            wave.count = 1;
        if (wave.hasPos) {
            // Both coordinates of cachePlayer_ go in by reference: a clearcache word overwrites
            // them, and later lines read them back.
            wave.pos = position.evaluate(cachePlayer_.x, cachePlayer_.y);
            Log::info("{}", wave.pos);
        }
        return wave;
    } catch (const std::invalid_argument& fault) {
        // Only this line is lost. The message already quotes it, because WaveLine::read puts the
        // text in front of the reason.
        Log::warning("skipped {}", fault.what());
        return std::nullopt;
    }
}

std::vector<std::string> EnemySpawner::findFaults(const EnemySpawner& spawner) {
    // A script has to fit the shorter of the two template lists. With 4 normal and 3 easy
    // templates, a line with 4 weights is a fault; an empty easy list sets no limit.
    std::size_t templateCount = spawner._enemiesNormal.size();
    if (!spawner._enemiesEasy.empty())
        templateCount = std::min(templateCount, spawner._enemiesEasy.size());

    std::vector<std::string> faults;
    const auto check = [&](const PlacedText& script) {
        for (std::string& fault : placeFaults(script, findWaveFaults(script.text, templateCount)))
            faults.push_back(std::move(fault));
    };
    for (const PlacedText& script : spawner.wavesTexts)
        check(script);
    check(spawner.wavesText);
    // The separate lines are joined into one text so that they pass through the same check as the
    // scripts.
    check(PlacedText(join(spawner.waves, "\n")));
    return faults;
}

int EnemySpawner::getTotalStatUntilWave(int idx, const std::vector<float>& stats) {
    float total = 0;
    // The line at idx itself is not counted. cmp_less compares by value, so a negative idx gives 0
    // instead of turning into a huge unsigned number.
    for (std::size_t line = 0; line < waves.size() && std::cmp_less(line, idx); ++line)
        if (const std::optional<EnemyWave> wave = parseWave(waves[line]))
            total += weightedMean(wave->enemyWeights, stats) * static_cast<float>(wave->count);
    return roundToInt(total);
}

int EnemySpawner::getTotalExpUntilWave(int idx) {
    const auto experience = [](const LootContainer& loot) { return static_cast<float>(loot.dropExpAmount); };
    return getTotalStatUntilWave(idx, lootStats(enemies(), experience));
}

int EnemySpawner::getTotalCoinUntilWave(int idx) {
    const auto coins = [](const LootContainer& loot) {
        // This is the expected amount, not a roll: a chance of 0.5 for 10 coins counts as 5.
        return loot.dropCoinProbability * static_cast<float>(loot.dropCoinAmount);
    };
    return getTotalStatUntilWave(idx, lootStats(enemies(), coins));
}

} // namespace korvanth::main
