// The page of level buttons. It makes one for each level, or numbers those that the scene has placed.
#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/list_view.h"

namespace korvanth {

class Image;
class LevelButton;
class Text;

class LevelChooseMenu : public Component {
public:
    enum class LevelMode { Normal, Boss };

    /// `Normal` copies `levelButton` into `buttonsContainer`, four to a row; `Boss` takes `levelButtons` as they are.
    LevelMode mode = LevelMode::Normal;
    Ref<Object> levelButton;
    Ref<Object> buttonsContainer;
    std::vector<Ref<LevelButton>> levelButtons;

    /// For the scene's events and animations to use.
    Ref<Image> icon, bg;
    Ref<Text> levelText, description;
    int level = 1;
    bool enabledLevel = false;

    void describe(Schema& schema) override;
    void onEnable() override;
    void start() override;

    void updateLevelButtons();

private:
    void createButtons();
};

/// Shows two of its items side by side: the current one and the next.
class LevelListView : public ListView {
public:
    void updateUI() override;
};

class LevelListViewItem : public ListViewItem {};

} // namespace korvanth
