/*
 * Plays a dialogue box: parts of text are read from JSON tables, typed out character by character,
 * and advanced by a key. `show` opens a part or, while the box is open, puts it in line; `hide`
 * closes the box and then offers the waiting parts to `show` again. Opening and closing are
 * paired, so that a pause taken by the box is given back once. An animated exit can be cut short
 * by the next opening, which first puts the box back in its place.
 */
#include "ui/dialogue.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"

#include <nlohmann/json.hpp>

namespace korvanth {
namespace {

const std::string defaultPart = "default";
constexpr std::string_view endMarker = "[end]";
constexpr float bobDelay = 0.5f;
constexpr float bobStrokeSeconds = 1;
/// Short enough that the game it gives back is not kept waiting.
constexpr float leaveSeconds = 0.35f;

/// Where each effect takes the box, in lengths of its own rectangle, and whether it fades on the way.
struct Leaving {
    Vec2 slide;
    bool fades = false;
};
// Indexed by the value of `hideEffect`, so the order here must follow that enum, and a new effect
// needs its own entry.
constexpr Leaving leavings[] = {{}, {{0, -1}}, {{-1, 0}}, {{1, 0}}, {{}, true}};

// Blank text gives an empty table. Malformed JSON, or entries of another type, throw a
// `nlohmann::json::exception`, which both callers catch.
template <class Entry>
std::map<std::string, std::vector<Entry>> readTable(const std::string& json) {
    if (isBlank(json))
        return {};
    return nlohmann::json::parse(json).get<std::map<std::string, std::vector<Entry>>>();
}

void showTouchPad(bool shown) {
    if (GameManager::instance)
        GameManager::instance->showTouchPad(shown);
}

} // namespace

void Dialogue::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, currentText, nextKey, charDelay, commaDelay, newLineDelay, charImages, charImage,
                      enableCharImageMove, charImageMoveOffset, needPause, hideTouchPad, hideEffect, jsonTexts,
                      jsonCharIdxs);
    KORVANTH_OPERATIONS(schema, &Dialogue::hide, &Dialogue::advance);
    schema.operation("startDialogue", [](Dialogue& self, const std::string& key) { self.startDialogue(key); });
    schema.property("isOpen", &Dialogue::isOpen);
    schema.property("idx", &Dialogue::idx);
}

// Reads the tables just as the game does, so a fault shows up without opening the box. It reports
// the first one only: if the texts fail, the speakers are not tried.
std::vector<std::string> Dialogue::check(const Dialogue& dialogue) {
    try {
        readTable<std::string>(dialogue.jsonTexts);
        readTable<int>(dialogue.jsonCharIdxs);
        return {};
    } catch (const nlohmann::json::exception& fault) {
        return {fault.what()};
    }
}

void Dialogue::readTables() {
    // The flag is set before the reading, so faulty tables are tried and logged once, not at each
    // opening.
    if (std::exchange(tablesRead_, true))
        return;
    try {
        partTexts_ = readTable<std::string>(jsonTexts);
        partCharIdxs_ = readTable<int>(jsonCharIdxs);
    } catch (const nlohmann::json::exception& fault) {
        Log::error("the dialogue tables of {} cannot be read: {}", object(), fault.what());
    }
    if (!isBlank(jsonTexts))
        Log::info("Dialogue.jsonTexts: {}", jsonTexts);
    for (const auto& [key, lines] : partTexts_) {
        Log::info("Dialogue.jsonTexts key: {}", key);
        if (key == "WaitingForServe" && !lines.empty())
            Log::info("Dialogue.jsonTexts:{}", lines.front());
    }
    choosePart(defaultPart);
}

const std::vector<std::string>& Dialogue::texts() {
    readTables();
    return texts_;
}

// An unknown key changes nothing and returns false, which makes `show` hide the box.
bool Dialogue::choosePart(const std::string& key) {
    const auto lines = partTexts_.find(key);
    if (lines == partTexts_.end())
        return false;
    Log::info("key is {}, set this.texts to {}", key, join(lines->second, ", "));
    texts_ = lines->second;
    if (const auto speakers = partCharIdxs_.find(key); speakers != partCharIdxs_.end())
        charIdxs_ = speakers->second;
    return true;
}

void Dialogue::startDialogue(const std::optional<std::string>& key) {
    show({key, false});
}

void Dialogue::show(const Part& part) {
    if (open_) {
        // A key waits in line only once. If it is asked for again as a once-only guide, the
        // waiting entry takes on that mark and is still recorded when it opens.
        const auto waiting = std::ranges::find(waitingParts_, part.key, &Part::key);
        if (waiting == waitingParts_.end())
            waitingParts_.push_back(part);
        else
            waiting->onceInSave |= part.onceInSave;
        return;
    }
    readTables();
    // A part without a key plays the lines chosen last, which are the default part's at first.
    if ((!part.key || choosePart(*part.key)) && !texts_.empty())
        object().setActive(true);
    else
        return hide();
    // Below something hidden the box could not be read, nor closed.
    if (!isRunning())
        return hide();
    open();
    // `startGuideDialogue` sets this mark together with a key, so the key is present here.
    if (part.onceInSave)
        markShown(*part.key);
}

bool Dialogue::startGuideDialogue(const std::string& key, bool onlyOnceGlobal) {
    // Without a `SaveManager` a once-only guide is treated as an ordinary one, since there is
    // nowhere to record it.
    const SaveManager* keeper = onlyOnceGlobal ? SaveManager::Instance.get() : nullptr;
    if (keeper && keeper->loadedSaveData.guideShowed.contains(key) && keeper->loadedSaveData.guideShowed.at(key)) {
        Log::info("guide already showed: {}", key);
        return false;
    }
    show({key, keeper != nullptr});
    // True means that the part was handed to `show`; it may still be waiting in line.
    return true;
}

/// Only once it is on the screen, since one that waits its turn is lost if the game ends first.
void Dialogue::markShown(const std::string& key) {
    if (SaveManager* keeper = SaveManager::Instance) {
        keeper->loadedSaveData.guideShowed[key] = true;
        keeper->SaveGame(keeper->loadedSaveData);
    }
}

void Dialogue::open() {
    // A box that is still leaving must be put back first, or the end of its exit would switch off
    // the part that opens now.
    settle();
    open_ = true;
    openedInFrame_ = Time::frame();
    if (hideTouchPad)
        showTouchPad(false);
    setIdx(0);
    // Remembers whether this box asked for the pause, so that `close` resumes the game only in
    // that case.
    holdsPause_ = needPause && GameManager::instance;
    if (holdsPause_)
        GameManager::instance->PauseGame();
    // A second routine would take a position in mid-stroke for the picture's resting place.
    if (enableCharImageMove && !bobbing_.isRunning())
        bobbing_ = startRoutine(bob());
    displayCurrentText();
}

// May run twice for one closing, from `hide` and again from `onDisable`; the exchange lets only
// the first call resume the game.
void Dialogue::close() {
    open_ = isGeneratingChar_ = false;
    typing_.stop();
    if (std::exchange(holdsPause_, false) && GameManager::instance)
        GameManager::instance->ResumeGame();
}

void Dialogue::hide() {
    // The line is taken out first, because `onDisable` clears it, and because `show` may call
    // `hide` again for a part that cannot open.
    auto waiting = std::exchange(waitingParts_, {});
    close();
    if (hideEffect == DisplayEffect::Normal || !isRunning())
        object().setActive(false);
    else if (!isLeaving_)
        leave();
    // Comes before the waiting parts, since the next one to open may hide the pad again.
    showTouchPad(true);
    // The first that opens puts the others back in line.
    for (const Part& part : waiting)
        show(part);
}

void Dialogue::leave() {
    Rect& rect = Rect::of(object());
    auto* group = object().component<CanvasGroup>();
    if (!group)
        group = &object().addComponent<CanvasGroup>();
    const Leaving& way = leavings[static_cast<std::size_t>(hideEffect)];
    isLeaving_ = true;
    // Kept for `settle`. `hide` does not call this while an exit is under way, so the position is
    // never one from the middle of a slide.
    restPosition_ = rect.anchoredPosition();
    // The box no longer takes clicks while it leaves, so they can reach what lies behind.
    group->blocksRaycasts = false;
    const Vec2 from = restPosition_;
    // A box 200 high that rests at y = 50 ends at y = -150 with a slide of {0, -1}.
    const Vec2 to = from + way.slide * rect.localBounds().size();
    // The step outlives this call, so the way and both end points are copied into it.
    const auto step = [&rect, group, way, from, to](float fraction) {
        rect.setAnchoredPosition(mix(from, to, fraction));
        if (way.fades)
            group->alpha = 1 - fraction;
    };
    leaving_ = Tweens::run(*this, leaveSeconds, step).with(Ease::In).inRealTime().onComplete([this] {
        object().setActive(false);
        settle();
    });
}

void Dialogue::settle() {
    // Past this point `leave` has run, so the rest position is set and the `CanvasGroup` exists.
    if (!std::exchange(isLeaving_, false))
        return;
    leaving_.stop();
    Rect::of(object()).setAnchoredPosition(restPosition_);
    auto* group = object().component<CanvasGroup>();
    group->alpha = 1;
    group->blocksRaycasts = true;
}

void Dialogue::onDisable() {
    waitingParts_.clear();
    close();
}

void Dialogue::update() {
    // The click that opened the box is not meant for it.
    if (Input::pressed(nextKey) && Time::frame() != openedInFrame_)
        advance();
}

void Dialogue::advance() {
    if (!open_)
        return;
    if (isGeneratingChar_)
        return dispayFullTextImmediately();
    // Read before the index moves on, because the marker belongs to the line just shown. With the
    // marker in the second of three lines, the third is not played.
    const bool wasLast = contains(currentLine(), endMarker);
    setIdx(idx_ + 1);
    if (wasLast || idx_ >= std::ssize(texts_))
        hide();
    else
        displayCurrentText();
}

void Dialogue::setIdx(int line) {
    idx_ = line;
    // A line without a speaker entry leaves the pictures as they are.
    if (line >= std::ssize(charIdxs_))
        return;
    // A number that matches no picture, such as -1, hides them all.
    for (int speaker = 0; const Image* image : charImages)
        showObjectOf(image, speaker++ == charIdxs_[static_cast<std::size_t>(line)]);
}

void Dialogue::displayCurrentText() {
    typing_.stop();
    // Set before the routine starts, so that a line that is finished at once can clear it again.
    isGeneratingChar_ = true;
    typing_ = startRoutine(type());
}

void Dialogue::dispayFullTextImmediately() {
    typing_.stop();
    isGeneratingChar_ = false;
    showText(currentText, currentLine());
}

float Dialogue::needStopTime(std::string_view character) const {
    if (character == "\n")
        return newLineDelay;
    return character == "," || character == "，" ? commaDelay : 0;
}

Routine Dialogue::type() {
    // Split by whole UTF-8 characters, so that one of several bytes is never shown in part.
    const std::vector<std::string> characters = utf8Characters(currentLine());
    std::string typed;
    showText(currentText, typed);
    for (std::size_t charIndex = 0; charIndex < characters.size(); ++charIndex) {
        // The extra delay belongs to the character before. With 0.05 per character and 0.2 for a
        // comma, "a,b" shows the comma after 0.05 and the b another 0.25 later. Real time keeps
        // the typing going while the box holds the game paused.
        if (charIndex > 0)
            co_await realSeconds(charDelay + needStopTime(characters[charIndex - 1]));
        typed += characters[charIndex];
        showText(currentText, typed);
    }
    isGeneratingChar_ = false;
}

Routine Dialogue::bob() {
    co_await realSeconds(bobDelay);
    while (charImage) {
        // Both strokes are given at once, so the picture comes to rest even when the box closes in between. They are
        // given in the box's own space, so that a box that slides away takes the picture along and brings it back in
        // place. The height is in world units.
        Object& picture = charImage->object();
        const Vec3 rest = picture.localPosition();
        const Object* holder = picture.parent();
        const Vec2 up{0, charImageMoveOffset};
        const Vec2 rise = holder ? holder->localToWorld().inverse().direction(up) : up;
        Tweens::moveLocally(picture, rest + withDepth(rise), bobStrokeSeconds).inRealTime();
        Tweens::moveLocally(picture, rest, bobStrokeSeconds).after(bobStrokeSeconds).inRealTime();
        co_await realSeconds(2 * bobStrokeSeconds);
        // One more frame lets the downward stroke finish before the resting place is read again;
        // read too early, it would drift from round to round.
        co_await nextFrame();
    }
}

} // namespace korvanth
