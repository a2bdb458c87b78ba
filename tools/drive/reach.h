// What the editions' content reaches of all that the code offers: components, templates, the commands and position
// forms of bullet patterns, the commands of stage scripts and the values of enumerations. Whatever none reaches is
// either untested by any player or dead, and so it is reported.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvanth {
class Component;
struct ComponentType;
class Content;
class Object;
class Registry;
} // namespace korvanth

namespace korvanth::drive {

class Reach {
public:
    explicit Reach(const Registry& registry);

    /// The templates among the files that a content has read so far.
    void addTemplatesRead(const Content& content);
    /// All that the object and those below it hold.
    void add(const Object& top);
    /// Every template of the content counts among those offered.
    void offerTemplates(const Content& content);

    /// Groups ("component", "template", ...) with the names in them that nothing reaches and no reason excuses,
    /// sorted.
    std::map<std::string, std::set<std::string>> unreached() const;

private:
    void add(Component& component);
    void reach(const std::string& group, const std::string& name) { reached_[group].insert(name); }

    const Registry& registry_;
    std::set<const ComponentType*> seenTypes_;
    std::map<std::string, std::set<std::string>> offered_;
    std::map<std::string, std::set<std::string>> reached_;
};

} // namespace korvanth::drive
