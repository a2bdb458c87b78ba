#include "engine/system/files.h"

#include "engine/system/text.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace korvanth::files {
namespace {

namespace fs = std::filesystem;

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int readFlags = O_RDONLY | O_NOCTTY | O_CLOEXEC;
// Opening a pipe without O_NONBLOCK waits for a writer that may never come.
constexpr int placeReadFlags = readFlags | O_NONBLOCK | O_NOFOLLOW;
constexpr int temporaryFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t fileMode = 0666;
constexpr mode_t folderMode = 0777;

[[noreturn]] void fail(std::string_view action, const std::string& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw std::runtime_error(fmt::format("cannot {} {}: {}", action, path, reason.message()));
}

[[noreturn]] void refuse(std::string_view action, const std::string& path, std::string_view why) {
    throw std::runtime_error(fmt::format("cannot {} {}: {}", action, path, why));
}

/// An open file or folder that is closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (number_ >= 0)
            close(number_);
    }

    int number() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

/// Fails for a name in `folder` that could not be opened, saying so plainly when a link stands there.
[[noreturn]] void failAt(std::string_view action, const std::string& path, const Descriptor& folder,
                         const std::string& name) {
    const std::error_code reason(errno, std::generic_category());
    struct stat facts {};
    if (fstatat(folder.number(), name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode))
        refuse(action, path, fmt::format("\"{}\" is a link, and no link is followed here", name));
    fail(action, path, reason);
}

/// The folder that holds the last part of a place, reached one part at a time without following a link. With
/// `make`, missing folders are made; without it a missing one gives no folder.
struct Reached {
    Descriptor folder;
    std::string name;
};

Reached reach(const Place& place, std::string_view action, bool make) {
    const std::vector<std::string> parts = split(place.below, '/');
    // "." and ".." would step out of the folder, or hide where a path leads.
    if (parts.empty() || !std::ranges::all_of(parts, isPlainName))
        refuse(action, place.path(), "it names no plain path below its folder");
    if (make)
        makeFolders(place.folder);
    Descriptor top(open(place.folder.c_str(), folderFlags));
    if (!top && (make || errno != ENOENT))
        fail(action, place.folder);
    Reached reached{std::move(top), parts.back()};
    for (auto part = parts.begin(); reached.folder && part + 1 != parts.end(); ++part) {
        if (make && mkdirat(reached.folder.number(), part->c_str(), folderMode) != 0 && errno != EEXIST)
            fail(action, place.path());
        Descriptor next(openat(reached.folder.number(), part->c_str(), folderFlags | O_NOFOLLOW));
        if (!next && (make || errno != ENOENT))
            failAt(action, place.path(), reached.folder, *part);
        reached.folder = std::move(next);
    }
    return reached;
}

std::string readOpened(const Descriptor& file, const std::string& path, std::size_t maxSize, bool onlyRegular) {
    struct stat facts {};
    if (fstat(file.number(), &facts) != 0)
        fail("read", path);
    if (onlyRegular && !S_ISREG(facts.st_mode))
        refuse("read", path, "it is not a regular file");
    const auto tooLarge = [&path, maxSize] {
        refuse("read", path, fmt::format("it is larger than the {} bytes that it may hold", maxSize));
    };
    if (static_cast<std::uintmax_t>(facts.st_size) > maxSize)
        tooLarge();
    std::string content;
    std::array<char, 16384> block;
    while (const ssize_t size = ::read(file.number(), block.data(), block.size())) {
        if (size > 0)
            content.append(block.data(), size);
        else if (errno != EINTR)
            fail("read", path);
        // It may grow while it is read.
        if (content.size() > maxSize)
            tooLarge();
    }
    return content;
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// The process number in the name of a temporary file of `name` ("log.txt.4711.tmp"), if it is one.
std::optional<int> temporaryOwner(std::string_view entry, std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    if (!entry.starts_with(name) || !entry.ends_with(suffix) || entry.size() <= name.size() + 1 + suffix.size() ||
        entry[name.size()] != '.')
        return std::nullopt;
    const std::string_view number = entry.substr(name.size() + 1, entry.size() - name.size() - 1 - suffix.size());
    if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return tryParseInt(number);
}

/// A write cut short (the game killed, the machine stopped) leaves its temporary file behind. It is stale once no
/// process of its number runs; one of our own number is stale too, since a write of ours is never under way beside
/// this one.
void removeStaleTemporaries(const Descriptor& folder, std::string_view name) {
    struct Closer {
        void operator()(DIR* listing) const { closedir(listing); }
    };
    const int copy = dup(folder.number());
    const std::unique_ptr<DIR, Closer> listing(copy >= 0 ? fdopendir(copy) : nullptr);
    if (!listing) {
        if (copy >= 0)
            close(copy);
        return;
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::optional<int> owner = temporaryOwner(entry->d_name, name);
        if (owner && (*owner == getpid() || (kill(*owner, 0) != 0 && errno == ESRCH)))
            unlinkat(folder.number(), entry->d_name, 0);
    }
}

void writeIn(const Descriptor& folder, const std::string& name, const std::string& path, std::string_view content) {
    removeStaleTemporaries(folder, name);
    // The process number keeps two running copies of the game out of each other's temporary file. The file is new:
    // whatever stands at its name, a hard link above all, is never written through.
    const std::string temporary = fmt::format("{}.{}.tmp", name, getpid());
    const Descriptor file(openat(folder.number(), temporary.c_str(), temporaryFlags, fileMode));
    if (!file)
        fail("write", path);
    if (!writeAll(file.number(), content) || fsync(file.number()) != 0 ||
        renameat(folder.number(), temporary.c_str(), folder.number(), name.c_str()) != 0) {
        const std::error_code reason(errno, std::generic_category());
        unlinkat(folder.number(), temporary.c_str(), 0);
        fail("write", path, reason);
    }
    // The new name lasts only once the folder that holds it has reached the disk.
    if (fsync(folder.number()) != 0)
        fail("write", path);
}

template <class Iterator>
std::vector<std::string> entries(const std::string& folder, fs::file_type type, std::string_view suffix) {
    std::vector<std::string> names;
    if (!isFolder(folder))
        return names;
    for (const fs::directory_entry& entry : Iterator(folder))
        if (entry.status().type() == type && entry.path().native().ends_with(suffix))
            names.push_back(entry.path().lexically_relative(folder));
    std::ranges::sort(names);
    return names;
}

} // namespace

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool exists(const Place& place) {
    const Reached reached = reach(place, "look for", false);
    struct stat facts {};
    return reached.folder && fstatat(reached.folder.number(), reached.name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0;
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string read(const std::string& path, std::size_t maxSize) {
    const Descriptor file(open(path.c_str(), readFlags));
    if (!file)
        fail("read", path);
    return readOpened(file, path, maxSize, false);
}

std::string read(const Place& place, std::size_t maxSize) {
    const Reached reached = reach(place, "read", false);
    if (!reached.folder)
        fail("read", place.path(), std::make_error_code(std::errc::no_such_file_or_directory));
    const Descriptor file(openat(reached.folder.number(), reached.name.c_str(), placeReadFlags));
    if (!file)
        failAt("read", place.path(), reached.folder, reached.name);
    return readOpened(file, place.path(), maxSize, true);
}

void write(const std::string& path, std::string_view content) {
    const fs::path file(path);
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : std::string(".");
    makeFolders(folder);
    const Descriptor opened(open(folder.c_str(), folderFlags));
    if (!opened)
        fail("write", path);
    writeIn(opened, file.filename(), path, content);
}

void write(const Place& place, std::string_view content) {
    const Reached reached = reach(place, "write", true);
    writeIn(reached.folder, reached.name, place.path(), content);
}

void makeFolders(const std::string& path) {
    std::error_code reason;
    if (fs::create_directories(path, reason); reason)
        fail("make the folder", path, reason);
}

void makeFolders(const Place& place) {
    const Reached reached = reach(place, "make the folder", true);
    if (mkdirat(reached.folder.number(), reached.name.c_str(), folderMode) != 0 && errno != EEXIST)
        fail("make the folder", place.path());
    if (!Descriptor(openat(reached.folder.number(), reached.name.c_str(), folderFlags | O_NOFOLLOW)))
        failAt("make the folder", place.path(), reached.folder, reached.name);
}

void remove(const std::string& path) {
    std::error_code reason;
    if (fs::remove_all(path, reason); reason)
        fail("remove", path, reason);
}

std::vector<std::string> list(const std::string& folder, std::string_view suffix) {
    return entries<fs::directory_iterator>(folder, fs::file_type::regular, suffix);
}

std::vector<std::string> listFolders(const std::string& folder) {
    return entries<fs::directory_iterator>(folder, fs::file_type::directory, {});
}

std::vector<std::string> listTree(const std::string& folder, std::string_view suffix) {
    return entries<fs::recursive_directory_iterator>(folder, fs::file_type::regular, suffix);
}

bool isPlainName(std::string_view name) {
    return !isBlank(name) && name != "." && name != ".." && !contains(name, "/") &&
           name.find('\0') == std::string_view::npos;
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "korvanth-XXXXXX") {
    if (!mkdtemp(path_.data()))
        fail("make the folder", path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace korvanth::files
