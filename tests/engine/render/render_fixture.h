// A small world with a few plain sprites, and a display whose pixels can be read.
// The screen is 200 by 100 pixels; the camera shows 2 by 1 units, so a sprite's pixel is a pixel of the screen.
#pragma once

#include "engine/render/backend/device.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/render/register.h"
#include "engine/render/world_drawing.h"
#include "support/world_test.h"

namespace korvanth {

MATCHER_P(LooksLike, expected, toText(expected)) {
    constexpr float tolerance = 0.03f;
    *result_listener << "which is " << toText(arg);
    const Color gap = arg - expected;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < tolerance;
}

class RenderFixture : public WorldTest {
protected:
    static constexpr Vec2i screenSize{200, 100};

    RenderFixture() {
        write("layers.yaml", "{layers: [Default], sorting: [Ground, Default, Effect]}");
        writeSprite("white", "", R"(<rect width="20" height="20" fill="#fff"/>)");
        writeSprite("shapes/disc", "", R"(<circle cx="10" cy="10" r="8" fill="#fff"/>)");
        writeSprite("shapes/flag", R"(data-pivot="0 0")",
                    R"(<rect width="20" height="20" fill="#00f"/><rect width="10" height="10" fill="#f00"/>)");
        writeSprite(
            "frame", R"(data-border="6 6 6 6")",
            R"(<rect width="20" height="20" fill="#f00"/><rect x="4" y="4" width="12" height="12" fill="#00f"/>)");
        registerRenderComponents(registry);
        options.screenSize = screenSize;
        begin({}, folder_.path());
        cameraObject = &build("{name: Camera, Camera: {orthographicSize: 0.5}}");
    }

    void write(const std::string& path, std::string_view text) {
        files::write(folder_.path() + "/common/" + path, text);
    }
    void writeSprite(const std::string& name, std::string_view attributes, std::string_view shapes) {
        write("sprites/" + name + ".svg",
              fmt::format(R"(<svg width="20" height="20" {}>{}</svg>)", attributes, shapes));
    }

    void shoot() {
        drawWorld(display);
        look();
    }
    void look() { picture = display.painter().device().readTarget(); }
    /// From the bottom left corner of the last picture.
    Color pixel(int x, int y) const { return picture.at(x, screenSize.y - 1 - y).color(); }

    Object* cameraObject = nullptr;
    Display display = Display::offScreen(screenSize);
    Bitmap picture;

private:
    files::TemporaryFolder folder_;
};

} // namespace korvanth
