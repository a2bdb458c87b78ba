// Reading and writing whole files. Paths are UTF-8 texts with "/" between their parts.
// A failure throws std::runtime_error with the path and the system's reason.
//
// A reader never reads without end: a file larger than it allows is refused. A reader of a place never waits either:
// whatever is not a regular file there (a pipe, a device, a folder) is refused at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth::files {

/// A file below a folder that others may change, such as the player's data folder, which may be synced or shared.
/// The folder's own path is trusted as it stands; below it no link is followed, so nothing read or written through a
/// place leaves the folder.
struct Place {
    std::string folder;
    /// The path from the folder, with "/" between plain names.
    std::string below;

    std::string path() const { return folder + "/" + below; }
};

/// More than any file of ours, and little enough to hold in memory.
constexpr std::size_t defaultMaxSize = std::size_t{64} << 20;

/// True for a file and for a folder.
bool exists(const std::string& path);
/// True for anything at the place, a link or a pipe too.
bool exists(const Place& place);
bool isFolder(const std::string& path);

/// Also a pipe, such as standard input.
std::string read(const std::string& path, std::size_t maxSize = defaultMaxSize);
std::string read(const Place& place, std::size_t maxSize);
/// The one way to write: a temporary file of its own is made, filled, flushed to the disk and renamed, and the folder
/// is flushed after it, so that a crash leaves the old content or the new one and never a mix. Missing folders are
/// made, and temporary files that earlier writes of this name left behind are removed.
void write(const std::string& path, std::string_view content);
void write(const Place& place, std::string_view content);

/// Makes the folder and any missing folder above it.
void makeFolders(const std::string& path);
void makeFolders(const Place& place);
/// Removes a file, or a folder with all that is in it. What is not there is no failure.
void remove(const std::string& path);

/// The names of the files directly in `folder` that end in `suffix`, sorted. A missing folder has none.
std::vector<std::string> list(const std::string& folder, std::string_view suffix = {});
/// The names of the folders directly in `folder`, sorted.
std::vector<std::string> listFolders(const std::string& folder);
/// Like `list`, at any depth; the paths are relative to `folder`.
std::vector<std::string> listTree(const std::string& folder, std::string_view suffix = {});

/// Whether a name from outside stays inside the folder that it is appended to: not blank, no "/", not "." or "..".
bool isPlainName(std::string_view name);

/// An empty folder of its own, removed with all its content when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace korvanth::files
