// Buttons that each show a page of their own and hide those of the others.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Tab : public Component {
public:
    Ref<Object> tabPage;
    /// Shows for as long as the page does.
    Ref<Object> marker;
    Event clicked;

    void describe(Schema& schema) override;
    void start() override;

    void hideTabPage();

private:
    void choose();
    void showPage(bool shown);
};

/// Sits above its tabs.
class Tabs : public Component {
public:
    std::vector<Ref<Tab>> tabs;
    /// Adds every tab below this object to `tabs`.
    bool autoDiscoverTabs = false;

    void describe(Schema& schema) override;
    void start() override;

    void hideAllTabs();
};

} // namespace korvanth
