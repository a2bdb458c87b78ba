/*
 * Puts a question and its answers on the interface, and splits a result text into a stat and an
 * amount. The two halves do not call each other: show() hands the raw result to `answer`, whose
 * owner decides whether to parse it.
 */
#include "games/governance/challenge.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace korvanth {
namespace {

constexpr std::string_view signs = "+-";
constexpr std::string_view labelName = "Text";

} // namespace

ChoiceResult ChoiceResult::parse(std::string_view text) {
    // "food-10" splits at index 4 into "food" and -10. Without a sign the whole text becomes the
    // stat, and with two signs, as in "food+-3", the name "food" remains but the amount stays 0.
    const std::size_t sign = text.find_first_of(signs);
    ChoiceResult result{std::string(text.substr(0, sign))};
    if (sign != std::string_view::npos && sign == text.find_last_of(signs))
        result.amount = tryParseInt(text.substr(sign + 1)).value_or(0) * (text[sign] == '-' ? -1 : 1);
    return result;
}

void VexhallowChoiceChallenge::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, description, choices, choicesResult);
}

void VexhallowChoiceChallenge::show(Text* descriptionText, const std::vector<Ref<Button>>& buttons,
                                    const Component& listener, const Answer& answer) const {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        Log::info("{}", choices[i]);
        if (i >= buttons.size())
            continue;
        Button& button = *buttons[i];
        showText(descriptionText, description);
        if (const Object* label = button.object().child(labelName))
            showText(label->component<Text>(), choices[i]);

        // The same buttons serve question after question, so a listener left here would also send
        // the previous question's result.
        button.onClick.clearListeners();
        Log::info("UIManager.choiceButtons count: {0}", buttons.size());
        Log::info("adding listener to button {0}", i);
        // The listener holds its own copies of the result and of `answer`, so it does not depend
        // on this challenge staying in place.
        button.onClick.add(listener, [i, answer, result = i < choicesResult.size() ? choicesResult[i] : ""] {
            Log::info("choice {0} clicked", i);
            Log::info("currentChallenge.choicesResult[i]: {}", result);
            answer(result);
        });
    }
}

} // namespace korvanth
