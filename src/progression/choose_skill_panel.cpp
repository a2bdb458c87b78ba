/*
 * Enabling the panel builds a pool of skills, draws from it without repeats, and turns each drawn
 * skill into a button. A click runs `choose`, which teaches the skill, closes the panel and
 * reports the choice. `close` is also the way out when no offer can be made, so it undoes
 * everything that showing the panel changed in the `GameManager`. `skillButtons` holds the buttons
 * of the current offer and is emptied on closing and before each new offer.
 */
#include "progression/choose_skill_panel.h"

#include "actors/player.h"
#include "core/skill_keys.h"
#include "core/skill_texts.h"
#include "core/util.h"
#include "engine/math/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "platform/help_server.h"
#include "progression/fight_access.h"
#include "progression/skill_icons.h"
#include "progression/skill_pools.h"

#include <stdexcept>

namespace korvanth {
namespace {

constexpr int maxAttempts = 5;

constexpr float buttonWidth = 400;
constexpr float buttonHeight = 100;
constexpr float titleIndent = 20;
constexpr float descriptionIndent = 35;

// A mobile screen from this ratio upwards has little height to spare.
constexpr float wideScreenRatio = 1.5f;
constexpr float wideScreenButtonHeight = 80;
constexpr int wideScreenTitleFontSize = 40;
constexpr Vec2 wideScreenTitlePosition{0, -45};
constexpr Vec2 wideScreenTitleSize{400, 40};

constexpr Vec2 trialButtonSize{100, 30};
constexpr int trialFontSize = 30;
constexpr float trialAttackSpeed = 0.5f;

// Labels are optional on a template. Without `move` the label keeps the position it has there.
void fill(Text* label, std::string text, bool move, float x, int y) {
    if (!label)
        return;
    label->text = std::move(text);
    if (move)
        label->rect().setAnchoredPosition({x, static_cast<float>(y)});
}

} // namespace

void SkillButton::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, icon, title, description);
}

void ChooseSkillPanel::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, buttonTemplate, buttonContainer, levelUpText, titleBar, skillsCount, layout,
                      autoAdjustLevelupTextSize, autoAdjustButtonSize, skillButtons);
    KORVANTH_SETTINGS(schema, buttonVerticalSpace, buttonVerticalSpaceMobile, buttonVerticalSpaceMobileWideScreen,
                      buttonHorizontalSpace, buttonVerticalOffset, buttonVerticalOffsetMobile,
                      buttonVerticalOffsetMobileWideScreen, buttonHorizontalOffset);
    KORVANTH_SETTINGS(schema, modifySkillTitlePosition, skillTitleVerticalOffset,
                      skillTitleVerticalOffsetMobileWideScreen, modifySkillDescriptionPosition,
                      skillDescriptionVerticalOffset, skillDescriptionVerticalOffsetMobileWideScreen);
    KORVANTH_OPERATIONS(schema, &ChooseSkillPanel::CreateSkillsButton);
}

void ChooseSkillPanel::onEnable() {
    // The icons must be in place before `ShowSkills`, because `addButton` looks them up. The pool
    // is built once, outside the retries.
    icons = publishSkillIcons();
    SkillList candidates = buildSkillPool();
    // With nothing to choose from, the panel must not hold the game.
    if (!tryToShow([&] { ShowSkills(candidates); }))
        close();
}

// Attempts share whatever `fill` captures. For `ShowSkills` that is the candidate list, so skills
// drawn by a failed attempt are not put back for the next one.
bool ChooseSkillPanel::tryToShow(const std::function<void()>& fill) const {
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        try {
            fill();
            return true;
        } catch (const std::exception& failure) {
            Log::warning("ShowSkills failed: {} {}", failure.what(), object().path());
        }
    }
    return false;
}

void ChooseSkillPanel::ShowSkills(SkillList& candidates) {
    const float height = adjustToDevice();
    // Drawing comes before the old buttons are removed, so a draw that throws leaves the buttons
    // and `shownSkillsText_` untouched.
    const SkillList offered = draw(candidates);

    removeButtons();
    shownSkillsText_.clear();
    for (const Skill& skill : offered) {
        shownSkillsText_ += skill.skillName + ",";
        addButton(skill, height);
    }
    doLayout(skillButtons);

    // Stays off while the choice is open; `close` turns it on again.
    GameManager::instance->heartbeatEnabled = false;
    // While waves are being skipped nobody is asked: a random offer is taken at once, which also
    // closes the panel.
    if (isSkippingWaves()) {
        Log::info("auto learn skill");
        choose(Random::pick(offered));
    }
}

// Overwrites the plain settings with their mobile variants. The variants themselves stay
// unchanged, so repeating this on every showing gives the same result. With the defaults, a mobile
// screen of 1024 by 768 (ratio 1.33) gets a spacing of 110 and buttons 100 high; one of 1600 by
// 900 (1.78) gets 90 and 80.
float ChooseSkillPanel::adjustToDevice() {
    if (!GameManager::instance->isMobile)
        return buttonHeight;
    buttonVerticalSpace = buttonVerticalSpaceMobile;
    buttonVerticalOffset = buttonVerticalOffsetMobile;
    if (Screen::extent().x / Screen::extent().y < wideScreenRatio)
        return buttonHeight;

    buttonVerticalSpace = buttonVerticalSpaceMobileWideScreen;
    buttonVerticalOffset = buttonVerticalOffsetMobileWideScreen;
    skillTitleVerticalOffset = skillTitleVerticalOffsetMobileWideScreen;
    skillDescriptionVerticalOffset = skillDescriptionVerticalOffsetMobileWideScreen;
    if (autoAdjustLevelupTextSize && levelUpText) {
        levelUpText->fontSize = wideScreenTitleFontSize;
        levelUpText->rect().setAnchoredPosition(wideScreenTitlePosition);
        levelUpText->rect().setSize(wideScreenTitleSize);
    }
    return wideScreenButtonHeight;
}

ChooseSkillPanel::SkillList ChooseSkillPanel::draw(SkillList& candidates) const {
    Log::info("cand skills count: {}", candidates.size());
    std::vector<float> weights;
    for (const Skill& candidate : candidates)
        weights.push_back(candidate.genWeight);

    SkillList offered;
    // The test comes last, so at least one skill is drawn even if `skillsCount` is zero or less.
    do {
        const int index = Util::GetRandomWeightedIndex(weights);
        Log::info("skill idx: {}", index);
        if (index < 0)
            throw std::runtime_error("no skill is left to draw");
        // The move leaves an emptied skill behind, so its slot is erased at once. The weight goes
        // with it, since the index must mean the same skill in both lists.
        offered.push_back(std::move(candidates[static_cast<std::size_t>(index)]));
        candidates.erase(candidates.begin() + index);
        weights.erase(weights.begin() + index);
    } while (std::ssize(offered) < skillsCount);
    return offered;
}

Object& ChooseSkillPanel::createButton() {
    Object& button = instantiate(*buttonTemplate, buttonContainer ? buttonContainer.get() : &object());
    skillButtons.emplace_back(&button);
    // A copy of an inactive template would otherwise stay hidden.
    button.setActive(true);
    return button;
}

void ChooseSkillPanel::addButton(const Skill& skill, float height) {
    Object& button = createButton();
    if (autoAdjustButtonSize)
        Rect::of(button).setSize({buttonWidth, height});

    // The template must carry a `SkillButton`, as `parts` is used without a test; the labels and
    // icon within it may be missing.
    const Ref<SkillButton> parts = button.component<SkillButton>();
    fill(parts->title, skillDisplayName(skill), modifySkillTitlePosition, titleIndent, skillTitleVerticalOffset);
    fill(parts->description, skillDescription(skill), modifySkillDescriptionPosition, descriptionIndent,
         skillDescriptionVerticalOffset);
    // If no sprite is found, the button keeps the one from the template.
    if (const Sprite icon = findSkillIcon(skill.skillIconPath, icons.rbegin(), icons.rend()); icon && parts->icon)
        parts->icon->sprite = icon;
    // The handler captures its own copy of the skill, because the list of offers is gone once
    // `ShowSkills` returns.
    Ref<Button>(button.component<Button>())->onClick.add(*this, [this, skill] { choose(skill); });
}

void ChooseSkillPanel::doLayout(const std::vector<Ref<Object>>& items) const {
    // A column grows downwards, hence the minus sign. With the default spacing of 120 and offset
    // of -200, three buttons land at y -200, -320 and -440.
    const Vec2i step = layout == Layout::Vertical ? Vec2i{0, -buttonVerticalSpace} : Vec2i{buttonHorizontalSpace, 0};
    Vec2 position = toVec2({buttonHorizontalOffset, buttonVerticalOffset});
    for (Object* item : items) {
        if (item)
            Rect::of(*item).setAnchoredPosition(position);
        // An empty reference still takes up a step, so it leaves a gap and the others keep their
        // places.
        position += toVec2(step);
    }
}

void ChooseSkillPanel::choose(const Skill& skill) {
    GameManager& game = *GameManager::instance;
    // Learning comes first so that the interface refresh already sees the new skill.
    skill.learn();
    game.OnUIChange();
    close();

    const ApiParameters report{{"shownSkillsText", shownSkillsText_},
                               {"chosenSkill", skill.skillName},
                               {"realHpRestored", std::to_string(game.realHpRestored)},
                               {"hpLosed", std::to_string(game.hpLosed)}};
    // The routine belongs to the `GameManager` and not to this panel, which `close` has just
    // deactivated.
    game.startRoutine(Util::callApi("/chooseSkill", report));
}

void ChooseSkillPanel::close() {
    GameManager& game = *GameManager::instance;
    object().setActive(false);
    game.ResumeGame();
    removeButtons();
    game.showTouchPad(true);
    game.heartbeatEnabled = true;
}

void ChooseSkillPanel::removeButtons() {
    // The exchange empties the member before the first button is destroyed, so the list never
    // holds a button that is already going.
    for (Object* button : std::exchange(skillButtons, {}))
        if (button)
            button->destroy();
}

// Builds its button from scratch, without the template, and does not list it in `skillButtons`, so
// `removeButtons` leaves it alone.
void ChooseSkillPanel::CreateSkillsButton() {
    Object& button = Object::create("SkillButton", &object());
    Rect::of(button).setSize(trialButtonSize);
    button.addComponent<Image>();
    button.addComponent<Button>().onClick.add(*this, [this] {
        Log::info("SkillButton");
        SkillRecord skill;
        skill.skillName = SkillKeys::attackSpeed;
        skill.skillDamage = trialAttackSpeed;
        // The record goes straight to the player without passing through `choose`, so no report is
        // sent.
        GameManager::instance->player->skills.push_back(skill);
        GameManager::instance->OnUIChange();
        object().setActive(false);
    });

    Text& label = Object::create("Text", &button).addComponent<Text>();
    label.rect().setSize(trialButtonSize);
    label.text = SkillKeys::attackSpeed;
    label.color = Color::black;
    label.bold = true;
    label.bestFit = true;
    label.fontSize = trialFontSize;
}

} // namespace korvanth
