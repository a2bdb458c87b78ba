// Replaces the text on its object by its translation, once, when it starts.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class TextTranslator : public Component {
public:
    /// When blank, the text itself is the key.
    std::string key;
    std::vector<std::string> args;

    void describe(Schema& schema) override;
    void start() override;
};

} // namespace korvanth
