// A list of which one item is the current one. A subclass decides how that looks.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class ListView : public Component {
public:
    std::vector<Ref<Object>> characters;

    void describe(Schema& schema) override;
    void start() override;

    int currentIdx() const { return currentIdx_; }
    void setCurrentIdx(int index);
    /// Both stop at the ends.
    void next();
    void prev();

    virtual void updateUI() {}

private:
    int currentIdx_ = 0;
};

class ListViewItem : public Component {
public:
    /// The list sets both when it starts.
    Ref<ListView> listView;
    int index = 0;
    /// Raised by a click on the item's button.
    Event choosed;

    void describe(Schema& schema) override;
    void start() override;
};

} // namespace korvanth
