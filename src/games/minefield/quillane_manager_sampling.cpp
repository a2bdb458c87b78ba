// The mine field's tools for designing levels: opening a board at once, and sampling how hard its layings are.
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "games/minefield/quillane_manager.h"
#include "games/minefield/quillane_tile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace korvanth {
namespace {

using Json = nlohmann::ordered_json;

constexpr int sampleSize = 1000;
constexpr int fileIndent = 2;

// The average, least and greatest need at least one value. The sum starts from 0.0, so whole
// numbers are added and divided as doubles: 41 and 44 average 42.5.
template <class Number>
struct Sample {
    std::vector<Number> values;

    double average() const {
        return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    }
    Number min() const { return std::ranges::min(values); }
    Number max() const { return std::ranges::max(values); }
    std::string joined() const {
        std::vector<std::string> texts;
        for (const Number value : values)
            texts.push_back(toText(static_cast<float>(value)));
        return join(texts, ",");
    }
};

// Gives the first record of the level, or null. The pointer leads into the array itself, so it
// must not be used after a record has been added.
Json* findRecord(Json& records, int level) {
    for (Json& record : records) {
        Log::info("level type: {}", record.at("level").type_name());
        if (record.at("level") == level)
            return &record;
    }
    return nullptr;
}

// Adds to the values of earlier runs and works the figures out again over all of them, so a second
// run of a thousand leaves a record of two thousand.
void add3BVs(Json& record, const Sample<int>& added) {
    Sample<int> all{record.value("3bvs", std::vector<int>())};
    all.values.insert(all.values.end(), added.values.begin(), added.values.end());
    record["3bvs"] = all.values;
    record["3bv_average"] = all.average();
    record["3bv_min"] = all.min();
    record["3bv_max"] = all.max();
}

void keepSample(const std::string& path, int level, const Sample<int>& bbbvs, const Sample<float>& chances) {
    // Without a file the records start as an empty array. A file that is not valid JSON throws
    // here, before anything is written, and so stays as it was.
    Json records = files::exists(path) ? Json::parse(files::read(path)) : Json::array();
    Json* found = findRecord(records, level);
    Log::info("foundLevelData: {0}", found != nullptr);
    // Adding can move the other records in memory, which does no harm here because it happens only
    // when none was found.
    Json& record = found ? *found : records.emplace_back(Json{{"level", level}});
    add3BVs(record, bbbvs);
    if (!found) {
        record["firstOpenedTileIsOpeningProbs"] = chances.joined();
        record["averageFirstOpenedTileIsOpeningProb"] = chances.average();
        record["minFirstOpenedTileIsOpeningProb"] = chances.min();
        record["maxFirstOpenedTileIsOpeningProb"] = chances.max();
    }
    files::write(path, records.dump(fileIndent));
}

} // namespace

// Goes through open as a tap does, so flagged cells stay closed. If the mines are still waiting,
// the first cell has them placed, and the later checks of isSafe already see them.
void QuillaneManager::autoOpen() {
    for (QuillaneTile* tile : tiles)
        if (tile->isSafe())
            tile->open(false);
}

void QuillaneManager::sampleAndStat() {
    Sample<int> bbbvs;
    Sample<float> chances;
    for (int i = 0; i < sampleSize; ++i) {
        // generateMines adds to what lies on the board, and calculate3BV passes over marked cells,
        // so both mines and marks must go before each laying. The last laying stays on the board.
        reset();
        generateMines();
        firstOpenedTileIsOpeningProb = calculateFirstOpenedTileIsOpeningProb();
        // generateMines has just worked this out for the new laying.
        bbbvs.values.push_back(bbbv);
        chances.values.push_back(firstOpenedTileIsOpeningProb);
    }
    statFirstOpenedTileIsOpeningProb = static_cast<float>(chances.average());
    Log::info("sampled 3bvs: {0}, avg: {1}, min: {2}, max: {3}", bbbvs.joined(), bbbvs.average(), bbbvs.min(),
              bbbvs.max());
    Log::info("sampled firstOpenedTileIsOpeningProbs: {0}, avg: {1}, min: {2}, max: {3}", chances.joined(),
              chances.average(), chances.min(), chances.max());
    keepSample(sampleFilePath, GameManager::instance->currentLevel(), bbbvs, chances);
}

} // namespace korvanth
