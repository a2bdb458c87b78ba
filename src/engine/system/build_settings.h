// Values chosen when the program is built. Each is a CMake cache variable of the same name: see cmake/settings.cmake.
#pragma once

#include <string_view>

namespace korvanth::build {

extern const std::string_view version;
/// KORVANTH_SAVE_KEY, 32 characters, and KORVANTH_SAVE_IV, 16. A save is readable only with the pair that wrote it.
extern const std::string_view saveKey;
extern const std::string_view saveIv;
/// KORVANTH_SERVER. Game code asks `Application::serverAddress`, which also honours `--server`.
extern const std::string_view server;

} // namespace korvanth::build
