// How an enemy changes its way of fighting as it loses hit points.
#include "enemies/enemy.h"
#include "enemies/stage_script.h"
#include "engine/system/log.h"

namespace korvanth::main {
namespace {

// The durations here are in seconds. A colour change takes 0.3 + 10 * 0.1 = 1.3 of them.
constexpr float pauseBetweenPasses = 0.5f;
constexpr float stageChangeTimeScale = 0.7f;
constexpr float blendDelay = 0.3f;
constexpr float blendInterval = 0.1f;
constexpr int blendSteps = 10;

template <class T>
const T* entryAt(const std::vector<T>& list, int index) {
    // Null stands for an index outside the list, so callers can use lists that are shorter than
    // the list of stages.
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

std::vector<std::string> Enemy::findFaults(const Enemy& enemy) {
    std::vector<std::string> faults;
    for (const PlacedText& text : enemy.stages)
        for (std::string& fault : placeFaults(text, StageScript(text.text).faults))
            faults.push_back(std::move(fault));
    // Three stages with two colours are reported; a single stage may go without a colour.
    if (enemy.stages.size() > 1 && enemy.stagesColor.size() < enemy.stages.size())
        faults.push_back(fmt::format("{} stages need as many entries in stagesColor", enemy.stages.size()));
    return faults;
}

/// The stage is chosen between two passes only, so that a script is never cut short.
Routine Enemy::runStages() {
    // All scripts are parsed once, in the order of stages, so currentStageIdx fits both lists. The
    // vector must not change after this loop, because the pointer taken below is held across
    // waits.
    std::vector<StageScript> scripts;
    for (const PlacedText& text : stages) {
        scripts.emplace_back(text.text);
        for (const std::string& fault : placeFaults(text, scripts.back().faults))
            Log::error("{}", fault);
    }

    while (!scripts.empty()) {
        chooseStage();
        const StageScript* script = entryAt(scripts, currentStageIdx);
        const std::size_t lineCount = script ? script->lines.size() : 0;
        // A stage without lines waits here and again after the loop, one second in all, before the
        // next choice.
        if (lineCount == 0)
            co_await seconds(pauseBetweenPasses);
        for (std::size_t index = 0; index < lineCount; ++index) {
            const StageScript::Line& line = script->lines[index];
            // The switches are set before the wait, so they hold for the duration of the line.
            line.apply(enableStrike, enableWeaponAttack);
            Log::info("part {}, command = {}, duration = {}", index, line.command, line.seconds);
            co_await seconds(line.seconds);
        }
        co_await seconds(pauseBetweenPasses);
    }
}

void Enemy::chooseStage() {
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        // The first threshold below the hit points wins, so they should run from high to low. With
        // 50, 20 and 0, 60 hit points choose stage 0, exactly 50 choose stage 1 and 10 choose
        // stage 2. A stage without a threshold is never chosen, and if none fits the current stage
        // stays.
        const float* threshold = entryAt(stagesHpThreshold, stage);
        if (threshold && *threshold < static_cast<float>(hitPoint())) {
            if (stage != currentStageIdx)
                stageChanged(currentStageIdx, stage);
            currentStageIdx = stage;
            return;
        }
    }
}

/// A stage without a colour keeps the tint that the enemy has.
Routine Enemy::changeStage(int previous, int next) {
    const auto colorOf = [this](int stage) {
        const Color* color = entryAt(stagesColor, stage);
        return color ? *color : spriteNormalColor;
    };
    // Both colours are fixed before the loop, since colorOf can fall back on spriteNormalColor,
    // which the loop overwrites.
    const Color from = colorOf(previous);
    const Color to = colorOf(next);

    beginSlowMotion(stageChangeTimeScale);
    co_await seconds(blendDelay);
    for (int step = 1; step <= blendSteps; ++step) {
        // Step 5 mixes at 5 / 10 = 0.5. The last step takes the target itself, so no rounding
        // error remains in the normal colour.
        spriteColor = spriteNormalColor =
            step == blendSteps ? to : mix(from, to, static_cast<float>(step) / blendSteps);
        co_await seconds(blendInterval);
    }
    // Pairs with beginSlowMotion above; a new early exit between the two must call it as well.
    endSlowMotion();
}

} // namespace korvanth::main
