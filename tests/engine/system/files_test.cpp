#include "engine/system/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace korvanth {
namespace {

using testing::ElementsAre;

TEST(Files, WrittenFilesAreReadAndListed) {
    const files::TemporaryFolder folder;
    const std::string bytes("a\0b", 3);
    files::write(folder.path() + "/b.txt", "a longer first content");
    files::write(folder.path() + "/b.txt", bytes);
    files::write(folder.path() + "/deep/er/a.txt", "");
    files::write(folder.path() + "/a.xml", "");

    EXPECT_EQ(files::read(folder.path() + "/b.txt"), bytes);
    EXPECT_THAT(files::list(folder.path()), ElementsAre("a.xml", "b.txt"));
    EXPECT_THAT(files::listFolders(folder.path()), ElementsAre("deep"));
    EXPECT_THAT(files::listTree(folder.path() + "/", ".txt"), ElementsAre("b.txt", "deep/er/a.txt"));
    EXPECT_THROW(files::read(folder.path() + "/absent"), std::runtime_error);
    EXPECT_THROW(files::read(folder.path() + "/deep"), std::runtime_error);
}

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldContentAndNoLitter) {
    const files::TemporaryFolder folder;
    const std::string path = folder.path() + "/save";
    files::write(path, "old");

    // A limit on the size of files stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{8, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(files::write(path, "more than the disk has room for"), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(files::read(path), "old");
    EXPECT_THAT(files::list(folder.path()), ElementsAre("save"));
}

} // namespace
} // namespace korvanth
