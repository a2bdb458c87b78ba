// A box that types the lines of a named part, one character at a time and in real time, while the game stands still.
// It holds one pause at most, and a part that is asked for while it is open waits its turn.
#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

#include <deque>
#include <map>
#include <optional>

namespace korvanth {

class Image;
class Text;

class Dialogue : public Component {
public:
    /// How the box leaves when it closes: at once, sliding off one side of the screen, or fading. It lets the pointer
    /// through while it goes, and is hidden once it is gone.
    enum class DisplayEffect { Normal, SlideDown, SlideLeft, SlideRight, FadeOut };

    Ref<Text> currentText;
    Key nextKey = Key::None;
    /// Seconds between characters, and more of them after a comma and after a line break.
    float charDelay = 0.08f;
    float commaDelay = 0.5f;
    float newLineDelay = 1;
    /// The speakers, of whom each line shows one.
    std::vector<Ref<Image>> charImages;
    /// A picture that bobs while the box is open.
    Ref<Image> charImage;
    bool enableCharImageMove = false;
    float charImageMoveOffset = 1;
    bool needPause = true;
    bool hideTouchPad = false;
    DisplayEffect hideEffect = DisplayEffect::Normal;
    /// JSON objects by part name: the lines, and for each line an index into `charImages`. A line that holds "[end]" is
    /// the last of its part.
    std::string jsonTexts;
    std::string jsonCharIdxs;

    static std::vector<std::string> check(const Dialogue& dialogue);

    void describe(Schema& schema) override;
    void onCreate() override { readTables(); }
    void onDisable() override;
    void update() override;

    /// Without a key, the current part: at first "default". An unknown or empty part opens nothing.
    void startDialogue(const std::optional<std::string>& key = {});
    /// False for a guide that is to be shown once in a save, and has been.
    bool startGuideDialogue(const std::string& key, bool onlyOnceGlobal);
    void hide();
    bool isOpen() const { return open_; }
    /// Closed, and going by its effect.
    bool isLeaving() const { return isLeaving_; }
    /// What the key does: finishes the line that is being typed, or else goes on to the next.
    void advance();

    void displayCurrentText();
    void dispayFullTextImmediately();
    /// The further wait after a character.
    float needStopTime(std::string_view character) const;

    int idx() const { return idx_; }
    /// The lines of the current part.
    const std::vector<std::string>& texts();

private:
    /// A part asked for, and whether it is a guide that the save is to record once it is shown.
    struct Part {
        std::optional<std::string> key;
        bool onceInSave = false;
    };

    void show(const Part& part);
    void markShown(const std::string& key);
    void readTables();
    bool choosePart(const std::string& key);
    void open();
    void close();
    void leave();
    /// Ends a leaving at once and puts the box back where it stood, as it was.
    void settle();
    void setIdx(int line);
    const std::string& currentLine() const { return texts_.at(static_cast<std::size_t>(idx_)); }
    Routine type();
    Routine bob();

    std::map<std::string, std::vector<std::string>> partTexts_;
    std::map<std::string, std::vector<int>> partCharIdxs_;
    std::vector<std::string> texts_;
    std::vector<int> charIdxs_;
    std::deque<Part> waitingParts_;
    int idx_ = 0;
    bool tablesRead_ = false;
    bool open_ = false;
    bool holdsPause_ = false;
    bool isGeneratingChar_ = false;
    long openedInFrame_ = 0;
    RoutineHandle typing_;
    RoutineHandle bobbing_;
    Tween leaving_;
    bool isLeaving_ = false;
    Vec2 restPosition_;
};

} // namespace korvanth
