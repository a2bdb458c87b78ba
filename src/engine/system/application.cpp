/*
 * Answers the game's questions about the program it runs in, from the options of the current world
 * and the values built in. What changes while the game runs sits in a service of that world; the
 * request to quit is the exception, one atomic flag for the whole process. The folder functions
 * build on each other: `dataFolder` and `placeOf` both go through `persistentFolder`, which makes
 * the folder and throws if it cannot.
 */
#include "engine/system/application.h"

#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "engine/system/build_settings.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/text.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace korvanth {
namespace {

constexpr int defaultFrameRate = 60;

struct ApplicationState : Service {
    int targetFrameRate = defaultFrameRate;
    bool dataFolderFilled = false;
    bool browserAllowed = false;
    std::vector<std::string> openedAddresses;
};

// Outside the world, because other threads set it.
std::atomic<bool> quitRequested = false;

ApplicationState& state() {
    return World::current().service<ApplicationState>();
}

// "/save//" becomes "/save". Where no other character is found, npos + 1 wraps to 0 and the result
// is empty.
std::string withoutClosingSlash(std::string_view path) {
    return std::string(path.substr(0, path.find_last_not_of('/') + 1));
}

bool isWebAddress(const std::string& address) {
    const std::string lowered = toLower(address);
    return (lowered.starts_with("http://") || lowered.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

/// The address is one argument of the opener: no shell ever reads it.
void startBrowser(std::string address) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, opener.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return Log::warning("cannot start {} to show {}", opener, address);
    // A child that has ended stays in the process table until it is waited for. A thread of its
    // own does that, so the caller goes on at once.
    std::thread([process] { waitpid(process, nullptr, 0); }).detach();
}

} // namespace

const std::string& Application::identifier() {
    return Content::current().edition().identifier;
}

std::string Application::version() {
    return std::string(build::version);
}

bool Application::isMobile() {
    return World::current().options().mobile;
}

std::string Application::serverAddress() {
    const std::string_view chosen = World::current().options().server;
    return withoutClosingSlash(chosen.empty() ? build::server : chosen);
}

std::string Application::persistentFolder() {
    const std::string folder = persistentPath();
    files::makeFolders(folder);
    return folder;
}

std::string Application::persistentPath() {
    return withoutClosingSlash(World::current().options().persistentFolder);
}

std::string Application::dataFolder() {
    const std::string folder = persistentFolder() + "/data";
    if (!state().dataFolderFilled) {
        // Set before the work, so a copy that failed is not tried again by later calls; files
        // copied before the failure stay.
        state().dataFolderFilled = true;
        // A folder that cannot be filled is named once here; each reader and writer then fails on its own file.
        try {
            files::makeFolders(placeOf(folder));
            const Content& content = Content::current();
            for (const std::string& name : content.list("data", ""))
                if (const files::Place place = placeOf(folder + "/" + name); !files::exists(place))
                    files::write(place, files::read(content.find("data/" + name).value()));
        } catch (const std::runtime_error& failure) {
            Log::error("The data folder cannot be filled: {}", failure.what());
        }
    }
    return folder;
}

// The "/" after the folder keeps neighbours out: with "/home/save" as the folder,
// "/home/save/data/a.txt" gives {"/home/save", "data/a.txt"}, while "/home/save2/a.txt" is split
// at its last "/" into {"/home/save2", "a.txt"}.
files::Place Application::placeOf(const std::string& path) {
    const std::string folder = persistentFolder();
    if (path.starts_with(folder + "/"))
        return {folder, path.substr(folder.size() + 1)};
    const std::size_t split = path.find_last_of('/');
    if (split == std::string::npos)
        return {".", path};
    return {split == 0 ? "/" : path.substr(0, split), path.substr(split + 1)};
}

void Application::openAddress(const std::string& address) {
    if (!isWebAddress(address))
        return Log::warning("refused to open \"{}\": it is no http or https address", address);
    state().openedAddresses.push_back(address);
    if (state().browserAllowed)
        startBrowser(address);
}

// This is the live list: an address accepted later appears in it and may invalidate iterators into
// it.
const std::vector<std::string>& Application::openedAddresses() {
    return state().openedAddresses;
}

void Application::allowBrowser() {
    state().browserAllowed = true;
}

void Application::quit() {
    quitRequested = true;
}

// Reading and clearing are one step, so a `quit` from another thread cannot fall between them and
// be lost. Several calls before one question count as one.
bool Application::takeQuitRequest() {
    return quitRequested.exchange(false);
}

int Application::targetFrameRate() {
    return state().targetFrameRate;
}

void Application::setTargetFrameRate(int rate) {
    state().targetFrameRate = rate > 0 ? rate : defaultFrameRate;
}

} // namespace korvanth
