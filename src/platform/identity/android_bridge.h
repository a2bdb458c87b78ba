// The bridge to Android objects: classes are found and methods called by name. A build links one implementation of
// `AndroidBridge::get`; ours is the stand-in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvanth {

class AndroidObject;
using AndroidHandle = std::shared_ptr<AndroidObject>;
/// The first alternative stands for null, and for the result of a method that has none.
using AndroidValue = std::variant<std::monostate, bool, int, std::string, AndroidHandle>;
using AndroidArguments = std::vector<AndroidValue>;

/// An object, or a class with its static members. Any thread may use one. The program implements an Android interface
/// by deriving from this and handing the result over as an argument.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    virtual AndroidValue call(std::string_view method, const AndroidArguments& arguments = {}) = 0;
    virtual AndroidValue field(std::string_view /*name*/) { return {}; }
};

/// For the main thread only.
class AndroidBridge {
public:
    static AndroidBridge& get();

    virtual AndroidHandle create(std::string_view className) = 0;
    virtual AndroidHandle findClass(std::string_view className) = 0;
    virtual AndroidHandle currentActivity() = 0;

protected:
    ~AndroidBridge() = default;
};

} // namespace korvanth
