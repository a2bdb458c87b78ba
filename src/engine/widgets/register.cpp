/*
 * Hands the widget component types to the given registry in three groups: those that place, frame
 * or group, those that show something, and the controls. It keeps nothing itself, and adds only
 * the types named in its calls.
 */
#include "engine/widgets/register.h"

#include "engine/content/registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pan_zoom.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace korvanth {

void registerWidgetComponents(Registry& registry) {
    registry.add<Rect, Canvas, CanvasGroup, Mask, Layout>();
    registry.add<Image, Text, Outline>();
    registry.add<Button, Toggle, Slider, InputField, Joystick, ScrollView, PanZoom>();
}

} // namespace korvanth
