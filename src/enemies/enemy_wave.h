// One line of a wave script: how many enemies, of which kinds, where, and how long until the next line.
#pragma once

#include "core/script_text.h"
#include "enemies/position_expression.h"
#include "engine/math/vector.h"

#include <string_view>
#include <vector>

namespace korvanth {

struct ScriptedWave {
    int count = 0;
    /// Seconds of game time.
    float interval = 0;
    /// The relative chance of each template, by index.
    std::vector<float> enemyWeights;
    bool hasPos = false;
    Vec3 pos;
};

/// A wave line as it is written: before the difficulty scales it and before its position is looked up.
struct WaveLine {
    /// Far more than a screen can show. A slip of the keyboard must not keep the game busy creating enemies for ever.
    static constexpr int maxCount = 5000;

    ScriptedWave wave;
    PositionExpression position;

    /// Throws std::invalid_argument for a malformed line, with its text and the reason. A `templateCount` of 0 does
    /// not limit the weights.
    static WaveLine read(std::string_view text, std::size_t templateCount);
};

/// Every malformed line of a wave script.
std::vector<ScriptFault> findWaveFaults(std::string_view script, std::size_t templateCount);

} // namespace korvanth
