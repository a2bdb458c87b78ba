// The command line that the game and the driver share.
#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvanth {

struct Options {
    std::string edition = "pellandor";
    std::string contentFolder;
    /// Empty: the edition's folder below the user's data directory.
    std::string persistentFolder;
    /// Empty: the address that the program was built with.
    std::string server;
    /// Empty: the edition's first scene.
    std::string scene;
    /// None: the edition's window.
    std::optional<Vec2i> size;
    /// None: a new one for every run.
    std::optional<std::uint64_t> seed;
    bool mobile = false;
    bool log = false;
};

/// A flag or an argument that only one program has.
struct ExtraOption {
    std::string name;
    std::string help;
    std::variant<bool*, std::string*> target;
};

/// Gives nothing once it has printed the help that was asked for. Throws std::runtime_error for a bad command line.
std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& description,
                                    const std::vector<ExtraOption>& extras = {});

/// The nearest `content/` beside or above the running program, or nothing.
std::string shippedContentFolder();

} // namespace korvanth
