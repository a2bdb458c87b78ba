/*
 * Shows a dialog about a file at most once, by keeping the files already told of in a world
 * service and filling in the notice template.
 */
#include "core/file_notice.h"

#include "engine/content/scenes.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/widgets/text.h"

#include <set>

namespace korvanth::FileNotice {
namespace {

struct Told : Service {
    std::set<std::string, std::less<>> files;
};

void fill(const Object& notice, std::string_view path, std::string_view text) {
    if (const Object* place = notice.descendant(path))
        if (Text* shown = place->component<Text>())
            shown->text = text;
}

} // namespace

void tellOnce(const std::string& file, std::string_view title, std::string_view message) {
    // Marked before the dialog is built, so a failed one is not tried again.
    if (!World::current().service<Told>().files.insert(file).second)
        return;
    // A failure ends in the log, since `SaveManager` calls this while it handles an error of its
    // own and must go on.
    try {
        Object& notice = instantiate(Templates::named("ui/notice"));
        notice.keepAcrossScenes();
        fill(notice, "Body/Title", title);
        fill(notice, "Body/Message", fmt::format("{}\n\n{}", message, file));
    } catch (const std::exception& missing) {
        Log::warning("cannot show the notice on {}: {}", file, missing.what());
    }
}

} // namespace korvanth::FileNotice
