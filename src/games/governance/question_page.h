// Shows one question at a time from a built-in bank. In the governance game an answer moves the realm's stats; in the
// restaurant a right one earns coins, and the page closes after each.
#pragma once

#include "engine/scene/component.h"
#include "games/governance/challenge.h"

namespace korvanth {

class QuestionPage : public Component {
public:
    /// A sequence starts again after its last question; chance may ask the same one twice.
    enum class PlayMode { Sequence, Random };

    PlayMode playMode = PlayMode::Sequence;
    Ref<Text> challengeDescriptionText;
    std::vector<Ref<Button>> choiceButtons;
    std::vector<VexhallowChoiceChallenge> challenges;
    int currentChallengeIdx = 0;

    void describe(Schema& schema) override;
    void start() override;

private:
    void buildBank();
    /// Shows that question of a sequence, or any one by chance.
    void ask(int nextInSequence);
    void answer(const std::string& result);
    void showVerdict(bool isRight);
    void payReward();
};

} // namespace korvanth
