/*
 * Switches pages by hiding all of a group's and then showing the chosen one. A tab finds its group
 * among its parents when clicked, while the group knows its tabs from a list that start can
 * extend. Both ways of hiding end in showPage, which keeps page and marker in step.
 */
#include "ui/widgets/tabs.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "ui/widgets/ui_button.h"

namespace korvanth {

void Tab::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, tabPage, marker, clicked);
    KORVANTH_OPERATIONS(schema, &Tab::hideTabPage);
}

void Tab::start() {
    Log::info("add onClick listener");
    onOwnButtonClick(*this, [this] { choose(); });
    show(marker, tabPage && tabPage->active());
}

void Tab::choose() {
    // Listeners come first: the group's own one hides this tab's page, and hideAllTabs does so
    // again. Showing the page must therefore stay the last step.
    clicked();
    Log::info("tab {0} clicked", id());
    if (Tabs* group = object().componentInParents<Tabs>())
        group->hideAllTabs();
    showPage(true);
}

void Tab::hideTabPage() {
    showPage(false);
}

void Tab::showPage(bool shown) {
    show(tabPage, shown);
    show(marker, shown);
}

void Tabs::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, tabs, autoDiscoverTabs);
    KORVANTH_OPERATIONS(schema, &Tabs::hideAllTabs);
}

void Tabs::start() {
    // Discovery has to precede the loop below, or the tabs found would get no listener.
    if (autoDiscoverTabs)
        for (Tab* tab : object().componentsInChildren<Tab>())
            tabs.emplace_back(tab);
    for (Tab* tab : tabs)
        if (tab)
            tab->clicked.add(*this, [tab] { tab->hideTabPage(); });
}

void Tabs::hideAllTabs() {
    for (Tab* tab : tabs)
        if (tab)
            tab->hideTabPage();
}

} // namespace korvanth
