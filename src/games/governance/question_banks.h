// The questions that are built into the program.
#pragma once

#include "games/governance/challenge.h"

namespace korvanth::QuestionBanks {

/// The governance game's dilemmas, which move the realm's stats.
std::vector<VexhallowChoiceChallenge> governance();
/// The restaurant's questions between levels, each with one right answer.
std::vector<VexhallowChoiceChallenge> trivia();

} // namespace korvanth::QuestionBanks
