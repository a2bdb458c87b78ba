// What the game may know of the program that runs it and of the machine below, and the few things it may ask of them.
// The answers are those of the current world.
#pragma once

#include "engine/system/files.h"

#include <string>
#include <vector>

namespace korvanth {

class Application {
public:
    /// The edition's package identifier, such as "com.example.game".
    static const std::string& identifier();
    static std::string version();
    static bool isMobile();
    /// Scheme and host of the help server, without a closing "/".
    static std::string serverAddress();

    /// Where the player's progress is kept. It exists, and its path has no closing "/".
    static std::string persistentFolder();
    /// The path of that folder, without making it: for naming it also where it cannot be made.
    static std::string persistentPath();
    /// A writable folder that starts as a copy of the edition's `data/` content. Files that the player's copy has
    /// already are never replaced.
    static std::string dataFolder();
    /// Where to read or write a file: below the persistent folder no link is followed, since its content may come
    /// from elsewhere (synced or shared). Any other path is taken as it stands.
    static files::Place placeOf(const std::string& path);

    /// Shows an http or https address in the browser; any other is refused with a warning.
    static void openAddress(const std::string& address);
    /// Every address accepted so far. Without a window, this list is all that comes of them.
    static const std::vector<std::string>& openedAddresses();
    /// Lets `openAddress` start the browser: the window's loop switches this on.
    static void allowBrowser();

    /// Asks the loop to end after this frame. Any thread may call it.
    static void quit();
    /// Whether `quit` has been called since this was last asked.
    static bool takeQuitRequest();

    /// Frames a second; the loop holds this on any display. A rate of 0 or less means the default, 60.
    static int targetFrameRate();
    static void setTargetFrameRate(int rate);
};

enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// "Unknown", "Handheld", "Console" or "Desktop".
std::string toText(DeviceType type);

class DeviceInfo {
public:
    /// 32 hexadecimal digits that stay the same on one machine and cannot be traced back to its system identifier.
    static std::string id();
    static std::string model();
    static std::string name();
    static DeviceType type();
    static std::string operatingSystem();
};

} // namespace korvanth
