#include "engine/system/files.h"

#include "engine/system/text.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

namespace korvanth::files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(std::string_view action, const std::string& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw std::runtime_error(fmt::format("cannot {} {}: {}", action, path, reason.message()));
}

/// An open file that is closed on every way out.
struct Descriptor {
    const int number;
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }
};

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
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

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string read(const std::string& path) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.number < 0)
        fail("read", path);
    std::string content;
    std::array<char, 16384> block;
    while (const ssize_t size = ::read(file.number, block.data(), block.size())) {
        if (size > 0)
            content.append(block.data(), size);
        else if (errno != EINTR)
            fail("read", path);
    }
    return content;
}

void write(const std::string& path, std::string_view content) {
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty())
        makeFolders(folder);
    // The process number keeps two running copies of the game out of each other's half-written file.
    const std::string temporary = fmt::format("{}.{}.tmp", path, getpid());
    const Descriptor file{open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666)};
    if (file.number < 0)
        fail("write", path);
    if (!writeAll(file.number, content) || fsync(file.number) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        const std::error_code reason(errno, std::generic_category());
        unlink(temporary.c_str());
        fail("write", path, reason);
    }
}

void makeFolders(const std::string& path) {
    std::error_code reason;
    if (fs::create_directories(path, reason); reason)
        fail("make the folder", path, reason);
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
