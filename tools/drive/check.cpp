#include "check.h"
#include "reach.h"

#include "app/components.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/content/scenes.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/text.h"

#include <set>

namespace korvanth::drive {
namespace {

/// These templates only override parts of others; they are checked wherever they are laid over one.
constexpr std::string_view mixinFolder = "mixins/";

class Checker {
public:
    bool run(const std::string& contentFolder, bool isWholeGame) {
        const Log::Subscription errorWatch(
            [this](const std::string&, const std::string&, LogType type) { errorLogged_ |= type >= LogType::Error; });
        const std::vector<std::string> editions = Content::editionNames(contentFolder);
        for (const std::string& edition : editions) {
            // Between them, the two screens bring in every `mobile` and `upright` part of a file.
            attempt(edition, [&] { checkEdition(contentFolder, edition, {.mobile = false, .screenSize{1280, 720}}); });
            attempt(edition, [&] { checkEdition(contentFolder, edition, {.mobile = true, .screenSize{720, 1280}}); });
        }
        const std::size_t unreached = printUnreached();
        fmt::print("editions: {}, scenes and templates: {}, faults: {}, unreached: {}\n", editions.size(),
                   checked_.size(), faults_.size(), unreached);
        return faults_.empty() && !errorLogged_ && (unreached == 0 || !isWholeGame);
    }

private:
    void checkEdition(const std::string& contentFolder, const std::string& edition, WorldOptions options) {
        const files::TemporaryFolder scratch;
        options.persistentFolder = scratch.path();
        const Content content(contentFolder, edition);
        const World world(registry_, content, options);
        reach_.offerTemplates(content);
        for (const std::string& name : content.edition().scenes)
            checkObjects(
                edition + ", scene " + name, [&] { return Templates::buildScene(name); }, Reaches::Yes);
        // Before the templates are built alone, which reads every one of them.
        reach_.addTemplatesRead(content);
        for (const Object* model : Templates::built())
            reach_.add(*model);
        for (const std::string& name : content.list("templates", ".yaml"))
            if (!name.starts_with(mixinFolder))
                checkObjects(
                    edition + ", template " + name, [&] { return std::vector{&Templates::buildAlone(name)}; },
                    Reaches::No);
    }

    /// A template built alone counts only where something reaches it.
    enum class Reaches { No, Yes };

    void checkObjects(const std::string& subject, const std::function<std::vector<Object*>()>& build, Reaches reaches) {
        checked_.insert(subject);
        attempt(subject, [&] {
            for (const Object* top : build()) {
                if (reaches == Reaches::Yes)
                    reach_.add(*top);
                for (Component* component : top->componentsInChildren<Component>())
                    checkComponent(subject, *component);
            }
        });
    }

    void checkComponent(const std::string& subject, Component& component) {
        for (const Registry::Check& check : registry_.checks())
            for (const std::string& fault : check(component))
                report(component.object().name() + " in " + subject, fault);
    }

    void attempt(const std::string& subject, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& problem) {
            report(subject, problem.what());
        }
    }

    /// A fault in shared content is told once, not once for each edition. The fault comes first, so that a line of
    /// the report begins with the file and line where the fault is known.
    void report(const std::string& subject, const std::string& fault) {
        if (faults_.insert(fault).second)
            fmt::print(stderr, "{} ({})\n", fault, subject);
    }

    /// One line for each, grouped and sorted; gives their number.
    std::size_t printUnreached() const {
        std::size_t count = 0;
        for (const auto& [group, names] : reach_.unreached())
            for (const std::string& name : names) {
                fmt::print("no edition reaches the {} {}\n", group, name);
                ++count;
            }
        if (count > 0)
            fmt::print(
                "use each in content, or give the reason that it is rightly unreached in tools/drive/reach.cpp\n");
        return count;
    }

    const Registry& registry_ = allComponents();
    Reach reach_{registry_};
    std::set<std::string> checked_;
    std::set<std::string> faults_;
    bool errorLogged_ = false;
};

} // namespace

bool checkContent(const std::string& contentFolder, bool isWholeGame) {
    return Checker().run(contentFolder, isWholeGame);
}

} // namespace korvanth::drive
