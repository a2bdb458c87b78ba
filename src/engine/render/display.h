// Where frames go: a resizable window, or a picture in memory for runs without a screen.
#pragma once

#include "engine/math/vector.h"

#include <memory>
#include <string>

namespace korvanth {

class Device;
class GroundCache;
class Painter;
class PostEffects;
class Rasteriser;
enum class Shortcuts;

/// Whether a window takes its size as it stands, or as a shape to be scaled down until it fits the screen.
enum class WindowSizing { Exact, FitScreen };

class Display {
public:
    /// Opens a window in the middle of the screen. Throws, with advice, if the machine has no screen to put it on.
    static Display window(const std::string& title, Vec2i size, WindowSizing sizing);
    static Display offScreen(Vec2i size);
    /// Tells why the game stops to a player who started it from a desktop and sees no terminal: a box on the screen
    /// that waits to be closed, where there is a screen.
    static void tellProblem(const std::string& title, const std::string& text);

    Display(Display&&) noexcept;
    ~Display();

    /// In pixels. A window's size follows the user's resizing, as its events are pumped.
    Vec2i size() const;
    void resize(Vec2i size);

    Painter& painter() { return *painter_; }
    PostEffects& effects() { return *effects_; }
    /// A window's pages of the ground; null for a picture in memory, which draws every tile.
    GroundCache* ground() { return ground_.get(); }
    /// Shows what has been drawn. It does not wait for the screen's refresh: the main loop sets the pace. A window
    /// keeps the frame before for a moment instead of a frame that lacks much of its pictures.
    void present();
    /// Writes what has been drawn since the last `present` as a PNG file. Throws if it cannot.
    void savePicture(const std::string& path);

private:
    Display(std::unique_ptr<Device> device, std::unique_ptr<Rasteriser> background, Shortcuts shortcuts);

    std::unique_ptr<Device> device_;
    std::unique_ptr<Rasteriser> background_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<PostEffects> effects_;
    std::unique_ptr<GroundCache> ground_;
    int framesHeld_ = 0;
};

} // namespace korvanth
