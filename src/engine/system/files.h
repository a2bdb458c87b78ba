// Reading and writing whole files. Paths are UTF-8 texts with "/" between their parts.
// A failure throws std::runtime_error with the path and the system's reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanth::files {

/// True for a file and for a folder.
bool exists(const std::string& path);
bool isFolder(const std::string& path);

std::string read(const std::string& path);
/// The one way to write: a temporary file is filled, flushed to the disk and renamed, so that a crash leaves the old
/// content or the new one and never a mix. Missing folders are made.
void write(const std::string& path, std::string_view content);

/// Makes the folder and any missing folder above it.
void makeFolders(const std::string& path);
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
