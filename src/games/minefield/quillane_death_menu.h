// Shows the mine field's statistics on an end panel, whenever that appears. A scene sets the texts that it wants.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Text;

class QuillaneDeathMenu : public Component {
public:
    Ref<Text> clearRateText, bbbvText, clicksText, openClicksText, flagClicksText;
    Event onEnabled;

    void describe(Schema& schema) override;
    void onEnable() override;
};

} // namespace korvanth
