// What skills and loot ask of the fight, whose weapons and waves stand above them. Each is defined by
// the floor that owns what it reads, and answers as for none when that is missing.
#pragma once

namespace korvanth {

class Text;

/// The enemies that the path slash has felled in a row, and the text that shows its level.
struct SlashStreak {
    int kills = 0;
    Text* levelText = nullptr;
};
/// Empty without a path slash.
SlashStreak slashStreak();

/// Whether the spawner is skipping waves forward.
bool isSkippingWaves();

} // namespace korvanth
