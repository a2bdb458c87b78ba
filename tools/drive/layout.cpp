#include "layout.h"

#include "engine/scene/component_type.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"
#include "ui/dialogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

namespace korvanth::drive {
namespace {

/// In screen pixels: less than this is rounding, and no player sees it.
constexpr float slack = 2;
/// A line is taller than its letters by the room above and below them; a text may spill that much.
constexpr float lineRoomShare = 0.3f;
/// The points of a control that are tried, in each direction, to find whether any part of it can be pressed.
constexpr int probesPerSide = 5;
constexpr float faintest = 0.01f;
/// Letters on a line of its own that a label has at most; such a label reads as one, and breaking it is a fault.
constexpr std::size_t shortLabel = 6;

std::string sizeText(Vec2 size) {
    return fmt::format("{:.0f}x{:.0f}", size.x, size.y);
}

/// A dialogue box that has closed may slide off the picture, or fade, on its way out; it is judged while it is open.
bool isLeaving(const Object& object) {
    const auto* box = object.componentInParents<Dialogue>();
    return box && box->isLeaving();
}

/// Drawn, and not so faint or so empty that nothing shows, nor on its way out.
bool shows(Graphic& graphic) {
    const Text* text = graphic.as<Text>();
    return graphic.isRunning() && graphic.color.a >= faintest && Pointer::isVisible(graphic.object()) &&
           !(text && text->text.empty()) && !isLeaving(graphic.object());
}

/// How much taller a text's lines are than its letters.
float lineRoom(const Text& text) {
    return text.fittedStyle().fontSize * text.fittedStyle().lineSpacing * lineRoomShare;
}

/// Glyphs that leave their rectangle. The check is done in the rectangle's own units and told in pixels.
void checkText(const Text& text, std::vector<std::string>& faults) {
    const Rect& rect = text.rect();
    const Vec2 room = rect.size();
    const Vec2 needed = text.layout().size();
    const Bounds screen = rect.screenBounds();
    const float pixelsPerUnit = room.x > 0 ? screen.size().x / room.x : 1;
    const float spill = lineRoom(text);
    const bool tooWide = (needed.x - room.x) * pixelsPerUnit > slack;
    const bool tooTall = (needed.y - spill - room.y) * pixelsPerUnit > slack;
    if (tooWide || tooTall)
        faults.push_back(fmt::format("{} \"{}\" needs {} in a box of {} at size {}", text.object().path(), text.text,
                                     sizeText(needed), sizeText(room), text.fittedStyle().fontSize));

    const auto ownLines = static_cast<std::size_t>(std::ranges::count(text.text, '\n') + 1);
    const int lines = text.layout().lineCount();
    if (static_cast<std::size_t>(lines) > ownLines && text.layout().glyphs().size() <= shortLabel * ownLines)
        faults.push_back(fmt::format("{} \"{}\" breaks into {} lines in a box of {}", text.object().path(), text.text,
                                     lines, sizeText(room)));
}

/// A canvas in the world holds pieces of the game, which the game places and may pile up.
bool onScreenCanvas(const Object& object) {
    const Canvas* canvas = Canvas::rootOf(object);
    return canvas && canvas->isOnScreen();
}

/// A control that is drawn and that the pointer reaches at some point of it: covered ones do not count.
bool reachable(const Selectable& control) {
    const Object& object = control.object();
    if (!control.isInteractable() || !Pointer::isVisible(object))
        return false;
    const Bounds box = object.component<Rect>()->screenBounds().within(Mask::windowFor(object));
    for (int i = 0; i < probesPerSide; ++i)
        for (int j = 0; j < probesPerSide; ++j) {
            const Vec2 fraction{(i + 0.5f) / probesPerSide, (j + 0.5f) / probesPerSide};
            const Object* target = Pointer::clickTargetAt(box.at(fraction));
            if (target && target->isWithin(object))
                return true;
        }
    return false;
}

/// Up to rounding.
bool holds(const Bounds& outer, const Bounds& inner) {
    return outer.widened(slack).contains(inner.min) && outer.widened(slack).contains(inner.max);
}

/// They share more than rounding, and neither holds the other: one sticks out of the other on some side.
bool partlyOverlap(const Bounds& a, const Bounds& b) {
    const Bounds shared = a.within(b);
    return std::min(shared.size().x, shared.size().y) > slack && !holds(a, b) && !holds(b, a);
}

bool nested(const Object& a, const Object& b) {
    return a.isWithin(b) || b.isWithin(a);
}

/// Where the object is drawn on the screen: a text's letters, anything else's rectangle.
Bounds drawnBox(const Object& object) {
    const Rect& rect = *object.component<Rect>();
    Bounds box = rect.screenBounds();
    if (const Text* text = object.component<Text>()) {
        // The room above and below the letters of each line is left out, since it shows nothing.
        const TextLayout& layout = text->layout();
        const Vec2 corner = layout.cornerIn(rect.localBounds());
        const float room = lineRoom(*text) / 2;
        box = rect.localToScreen().bounds(
            {{corner.x, corner.y - layout.size().y + room}, {corner.x + layout.size().x, corner.y - room}});
    }
    return box;
}

/// What the masks above the object leave of it, wherever the screen's edges are.
Bounds shownBox(const Object& object) {
    constexpr float everywhere = 1e9f;
    return Mask::openingWithin(object, Bounds{}.widened(everywhere)).within(drawnBox(object));
}

/// A tip in the developers' test scene is put beside the pointer as that scene asks, also at the screen's edge.
constexpr std::array pointerFollowers{std::string_view("TEST_ToolTip")};

bool followsPointer(const Object& object) {
    for (const Object* above = &object; above; above = above->parent())
        for (const auto& component : above->allComponents())
            if (std::ranges::find(pointerFollowers, component->type().name) != pointerFollowers.end())
                return true;
    return false;
}

bool onPicture(const Bounds& box) {
    return holds({{}, Screen::extent()}, box);
}

void checkControls(std::vector<std::string>& faults) {
    std::vector<const Selectable*> controls;
    for (const Selectable* control : Object::findAll<Selectable>())
        if (control->object().component<Rect>() && onScreenCanvas(control->object()) && reachable(*control))
            controls.push_back(control);

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Object& object = controls[i]->object();
        const Bounds box = shownBox(object);
        if (!onPicture(box))
            faults.push_back(fmt::format("{} lies partly outside the picture", object.path()));
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Object& other = controls[j]->object();
            // A dialog may lie over the controls of the screen below it, on a canvas of its own.
            if (Canvas::rootOf(other) != Canvas::rootOf(object))
                continue;
            if (!nested(object, other) && partlyOverlap(box, shownBox(other)))
                faults.push_back(fmt::format("{} and {} overlap", object.path(), other.path()));
        }
    }
}

/// Siblings held to the same points of their parent keep the arrangement that was drawn for them, overlaps and all;
/// those held to different points come closer or part as the screen changes its shape. A band across the parent is
/// a backdrop for what comes after it.
bool mayOverlap(const Object& below, const Object& above) {
    const Rect& first = *below.component<Rect>();
    const Rect& second = *above.component<Rect>();
    const Vec2 spans = first.anchorMax() - first.anchorMin();
    return (first.anchorMin() == second.anchorMin() && first.anchorMax() == second.anchorMax()) || spans.x == 1 ||
           spans.y == 1;
}

/// An object that draws nothing and takes no press, and is no part of a control, lays its children out; the parts of
/// a bar, a button or a card lie on them as their maker put them.
bool isFrame(const Object& object) {
    return !object.component<Graphic>() && !object.componentInParents<Selectable>();
}

bool showsAnything(const Object& object) {
    for (const auto& component : object.allComponents())
        if (Graphic* graphic = component->as<Graphic>(); graphic && shows(*graphic))
            return true;
    return false;
}

/// Graphics side by side in one frame are laid out apart; one that runs under another was not meant to.
void checkSiblings(std::vector<std::string>& faults) {
    std::set<const Object*> frames;
    for (const Graphic* graphic : Object::findAll<Graphic>())
        if (const Object* parent = graphic->object().parent(); parent && onScreenCanvas(*parent) && isFrame(*parent))
            frames.insert(parent);
    for (const Object* frame : frames) {
        std::vector<const Object*> shown;
        for (const Object* child : frame->children())
            if (child->active() && child->component<Rect>() && showsAnything(*child))
                shown.push_back(child);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (!mayOverlap(*shown[i], *shown[j]) && partlyOverlap(shownBox(*shown[i]), shownBox(*shown[j])))
                    faults.push_back(fmt::format("{} and {} overlap", shown[i]->path(), shown[j]->path()));
    }
}

struct Drawn {
    Graphic* graphic;
    Bounds box;
    /// The canvas's child that it belongs to: one of the screen's panels.
    const Object* panel;
};

/// Everything that the canvases on the screen draw, from the back to the front.
void gatherDrawn(const Object& object, const Object* panel, std::vector<Drawn>& drawn) {
    if (!object.active())
        return;
    for (const auto& component : object.allComponents())
        if (Graphic* graphic = component->as<Graphic>(); graphic && shows(*graphic))
            drawn.push_back({graphic, shownBox(object), panel});
    for (const Object* child : object.children())
        if (Canvas::isDrawnFromAbove(*child))
            gatherDrawn(*child, panel ? panel : child, drawn);
}

/// Panels are laid out each by itself, each held to its own edge of the screen; where one runs over a text of
/// another without hiding all of it, the screen has grown too small for them. A dialog over the screen dims all of it.
void checkCoveredTexts(std::vector<std::string>& faults) {
    std::vector<Drawn> drawn;
    const std::vector<Canvas*> canvases = Interface::current().frontToBack();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if ((*canvas)->isOnScreen())
            gatherDrawn((*canvas)->object(), nullptr, drawn);

    for (auto text = drawn.begin(); text != drawn.end(); ++text) {
        if (!text->graphic->as<Text>())
            continue;
        const Object& object = text->graphic->object();
        std::vector<const Object*> partly;
        bool hidden = false;
        for (auto above = text + 1; above != drawn.end() && !hidden; ++above) {
            const Object& cover = above->graphic->object();
            // Siblings are judged as such, by the way they are held.
            if (above->panel == text->panel || cover.isWithin(object) || cover.parent() == object.parent())
                continue;
            if (partlyOverlap(above->box, text->box))
                partly.push_back(&cover);
            hidden = holds(above->box, text->box);
        }
        if (!hidden)
            for (const Object* cover : partly)
                faults.push_back(fmt::format("{} runs over {} \"{}\"", cover->path(), object.path(),
                                             text->graphic->as<Text>()->text));
    }
}

} // namespace

std::vector<std::string> layoutFaults() {
    std::vector<std::string> faults;
    for (Text* text : Object::findAll<Text>())
        if (shows(*text)) {
            checkText(*text, faults);
            if (onScreenCanvas(text->object()) && !followsPointer(text->object()) &&
                !onPicture(shownBox(text->object())))
                faults.push_back(fmt::format("{} \"{}\" runs off the picture", text->object().path(), text->text));
        }
    checkControls(faults);
    checkSiblings(faults);
    checkCoveredTexts(faults);
    return faults;
}

} // namespace korvanth::drive
