// The page that lists a container's drops as a row of buttons, each of which puts a resource into the save.
#pragma once

#include "ui/widgets/ui_button.h"

namespace korvanth {

/// What the player reads for a resource, on a loot card and in the list of resources.
std::string resourceTitle(const std::string& id);

class LootItemButton : public DescriptionButton {
public:
    std::string resourceName;

    void describe(Schema& schema) override;
    void start() override;
};

class LootResultPage : public Component {
public:
    /// It carries a `LootItemButton`.
    Ref<Object> buttonTemplate;

    void describe(Schema& schema) override;
    void onEnable() override;
    /// Takes the buttons along, so that the next drop finds an empty page.
    void onDisable() override;

    /// A tap also hides such a button.
    void showLoots(const std::vector<std::string>& ids);
    /// These buttons keep the template's content.
    void showLoots(const std::vector<Ref<Object>>& objects);

private:
    Object& addButton(std::size_t place);

    std::vector<Ref<Object>> buttons_;
};

} // namespace korvanth
