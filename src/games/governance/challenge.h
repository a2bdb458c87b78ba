// A question with its answers, and what each answer does.
#pragma once

#include "engine/scene/ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

class Button;
class Component;
class Schema;
class Text;

/// A stat and the amount by which it moves, written as "people+5" or "food-10".
struct ChoiceResult {
    std::string stat;
    int amount = 0;

    /// The amount is 0 unless one sign and a whole number follow the name.
    static ChoiceResult parse(std::string_view text);
};

struct VexhallowChoiceChallenge {
    using Answer = std::function<void(const std::string& result)>;

    std::string description;
    /// Two parallel lists, in the order of the buttons. An empty result does nothing.
    std::vector<std::string> choices;
    std::vector<std::string> choicesResult;

    void describe(Schema& schema);

    /// Writes it on a text and a row of buttons, each with a child named "Text", and makes a click call `answer`.
    /// Answers beyond the buttons are left out, and buttons beyond the answers stay as they were.
    void show(Text* descriptionText, const std::vector<Ref<Button>>& buttons, const Component& listener,
              const Answer& answer) const;
};

} // namespace korvanth
