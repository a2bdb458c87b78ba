#include "check.h"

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
    bool run(const std::string& contentFolder) {
        const Log::Subscription errorWatch(
            [this](const std::string&, const std::string&, LogType type) { errorLogged_ |= type >= LogType::Error; });
        const std::vector<std::string> editions = Content::editionNames(contentFolder);
        for (const std::string& edition : editions) {
            // Between them, the two screens bring in every `mobile` and `upright` part of a file.
            attempt(edition, [&] { checkEdition(contentFolder, edition, {.mobile = false, .screenSize{1280, 720}}); });
            attempt(edition, [&] { checkEdition(contentFolder, edition, {.mobile = true, .screenSize{720, 1280}}); });
        }
        printUnused();
        fmt::print("editions: {}, scenes and templates: {}, faults: {}\n", editions.size(), checked_.size(),
                   faults_.size());
        return faults_.empty() && !errorLogged_;
    }

private:
    void checkEdition(const std::string& contentFolder, const std::string& edition, WorldOptions options) {
        const files::TemporaryFolder scratch;
        options.persistentFolder = scratch.path();
        const Content content(contentFolder, edition);
        const World world(registry_, content, options);
        for (const std::string& name : content.list("templates", ".yaml"))
            if (!name.starts_with(mixinFolder))
                checkObjects(edition + ", template " + name, [&] { return std::vector{&Templates::buildAlone(name)}; });
        for (const std::string& name : content.edition().scenes)
            checkObjects(edition + ", scene " + name, [&] { return Templates::buildScene(name); });
    }

    void checkObjects(const std::string& subject, const std::function<std::vector<Object*>()>& build) {
        checked_.insert(subject);
        attempt(subject, [&] {
            for (const Object* top : build())
                for (Component* component : top->componentsInChildren<Component>())
                    checkComponent(subject, *component);
        });
    }

    void checkComponent(const std::string& subject, Component& component) {
        if (seenTypes_.insert(&component.type()).second)
            std::erase_if(unused_, [&](const std::string& name) { return registry_.find(name)->matches(component); });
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

    std::vector<std::string> unusedAtFirst() const {
        std::vector<std::string> names = registry_.names();
        std::erase_if(names, [this](const std::string& name) { return registry_.isMadeWhilePlaying(name); });
        return names;
    }

    void printUnused() const {
        if (!unused_.empty())
            fmt::print("components that no content uses: {}\n", join(unused_, ", "));
    }

    const Registry& registry_ = allComponents();
    /// A base class counts as used along with any class derived from it.
    std::vector<std::string> unused_ = unusedAtFirst();
    std::set<const ComponentType*> seenTypes_;
    std::set<std::string> checked_;
    std::set<std::string> faults_;
    bool errorLogged_ = false;
};

} // namespace

bool checkContent(const std::string& contentFolder) {
    return Checker().run(contentFolder);
}

} // namespace korvanth::drive
