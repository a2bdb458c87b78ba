// The `///` comments of the members of the game's classes, gathered from the headers when the driver is built, so
// that `--describe` needs no sources beside the program.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace korvanth::drive {

struct ClassComments {
    /// As scene files name it: "main.Enemy".
    std::string name;
    /// Empty for a class with no base among the headers.
    std::string base;
    /// By setting name, which is the field's less a trailing underscore.
    std::map<std::string, std::string> fields;
    std::map<std::string, std::string> functions;
};

const std::vector<ClassComments>& classComments();

} // namespace korvanth::drive
