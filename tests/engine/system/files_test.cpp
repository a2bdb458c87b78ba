/*
 * Checks reading, listing and writing on the real file system, in temporary folders. Paths come in
 * two forms: a plain string, and a Place, which holds a folder and a path below it and is stricter
 * about links and devices. Several tests first set up pipes, links, a size limit or leftover
 * temporary files, then check both the refusal and what is on the disk afterwards.
 */
#include "engine/system/files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace korvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The number of a process that has ended.
int endedProcess() {
    const pid_t child = fork();
    // _exit() skips the exit handlers and buffers that the child has copied from the test program.
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child still holds its process number and would look alive.
    waitpid(child, nullptr, 0);
    return child;
}

// Fails when the action returns normally as well as when the message lacks the reason.
void expectRefusal(const std::function<void()>& action, const std::string& reason) {
    try {
        action();
        ADD_FAILURE() << "not refused: " << reason;
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr(reason));
    }
}

TEST(Files, WrittenFilesAreReadAndListed) {
    const files::TemporaryFolder folder;
    const std::string bytes("a\0b", 3);
    // Longer than what replaces it, so that leftover bytes would show.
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
    // Only the soft limit drops to 8 bytes. The hard one stays, since an ordinary process could
    // not raise it again afterwards.
    const rlimit tight{8, usual.rlim_max};
    // Past the limit the system sends SIGXFSZ, which ends the process by default; ignored, it lets
    // the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(files::write(path, "more than the disk has room for"), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(files::read(path), "old");
    EXPECT_THAT(files::list(folder.path()), ElementsAre("save"));
}

TEST(Files, AReaderRefusesWhatIsNoRegularFileOrTooLargeWithoutWaiting) {
    const files::TemporaryFolder folder;
    const std::string pipe = folder.path() + "/pipe";
    // Opening a pipe for reading normally waits for a writer, and here none comes.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    files::write(folder.path() + "/ten", "0123456789");

    expectRefusal([&] { files::read(files::Place{folder.path(), "pipe"}, 100); }, "not a regular file");
    expectRefusal([&] { files::read(files::Place{"/dev", "zero"}, 100); }, "not a regular file");
    // As a plain string the device is accepted, but it has no end, so the limit must stop the
    // reading.
    expectRefusal([&] { files::read("/dev/zero", 100); }, "larger than the 100 bytes");
    // The limit is inclusive: ten bytes are too many for 9 and fit into 10.
    expectRefusal([&] { files::read(files::Place{folder.path(), "ten"}, 9); }, "larger than the 9 bytes");
    EXPECT_EQ(files::read(files::Place{folder.path(), "ten"}, 10), "0123456789");
}

TEST(Files, NoLinkBelowTheFolderOfAPlaceIsFollowed) {
    const files::TemporaryFolder folder;
    const files::TemporaryFolder elsewhere;
    files::write(elsewhere.path() + "/save", "theirs");
    ASSERT_EQ(symlink(elsewhere.path().c_str(), (folder.path() + "/data").c_str()), 0);
    ASSERT_EQ(symlink((elsewhere.path() + "/save").c_str(), (folder.path() + "/save").c_str()), 0);
    files::write(folder.path() + "/real/save", "ours");

    // The folder's own path may hold links: it is the player's choice.
    const std::string linkedFolder = folder.path() + "/data";
    EXPECT_EQ(files::read(files::Place{linkedFolder, "save"}, 100), "theirs");
    EXPECT_EQ(files::read(files::Place{folder.path(), "real/save"}, 100), "ours");
    EXPECT_TRUE(files::exists(files::Place{folder.path(), "save"}));
    EXPECT_FALSE(files::exists(files::Place{folder.path(), "real/absent"}));
    EXPECT_FALSE(files::exists(files::Place{folder.path(), "absent/absent"}));

    for (const char* below : {"data/save", "data/new/save", "save"}) {
        SCOPED_TRACE(below);
        const files::Place place{folder.path(), below};
        expectRefusal([&] { files::read(place, 100); }, "is a link");
        if (std::string_view(below) != "save")
            expectRefusal([&] { files::write(place, "ours"); }, "is a link");
    }
    // A link at the end of the path was reported as existing above; one on the way there is
    // refused.
    expectRefusal([&] { files::exists(files::Place{folder.path(), "data/save"}); }, "is a link");
    expectRefusal([&] { files::makeFolders(files::Place{folder.path(), "data/new"}); }, "is a link");
    for (const char* below : {"../save", "real/../save", "real//save", "", "real/."})
        expectRefusal([&] { files::write(files::Place{folder.path(), below}, "ours"); }, "no plain path");

    // Had a write or a new folder gone through the link, it would show up here.
    EXPECT_EQ(files::read(elsewhere.path() + "/save"), "theirs");
    EXPECT_THAT(files::list(elsewhere.path()), ElementsAre("save"));
    EXPECT_THAT(files::listFolders(elsewhere.path()), ElementsAre());
}

TEST(Files, AWriteMakesItsTemporaryFileAnewAndClearsWhatEndedWritesLeft) {
    const files::TemporaryFolder folder;
    const std::string path = folder.path() + "/log.txt";
    files::write(folder.path() + "/other", "kept");
    // A hard link at the name of our temporary file must not carry our text into the file that it shares.
    ASSERT_EQ(link((folder.path() + "/other").c_str(), fmt::format("{}.{}.tmp", path, getpid()).c_str()), 0);
    // The number before .tmp is that of the writing process: this one has ended, while the parent
    // of the test is still running.
    const std::string stale = fmt::format("{}.{}.tmp", path, endedProcess());
    const std::string running = fmt::format("{}.{}.tmp", path, getppid());
    // Two more that must stay: a temporary file of another target, and one whose middle part is no
    // number.
    for (const std::string& left : {stale, running, folder.path() + "/other.1.tmp", path + ".x.tmp"})
        files::write(left, "left");

    files::write(files::Place{folder.path(), "log.txt"}, "new");
    EXPECT_EQ(files::read(path), "new");
    EXPECT_EQ(files::read(folder.path() + "/other"), "kept");
    // Just the files named after this process and the ended one are gone.
    EXPECT_THAT(files::list(folder.path()), ElementsAre("log.txt", "log.txt." + std::to_string(getppid()) + ".tmp",
                                                        "log.txt.x.tmp", "other", "other.1.tmp"));
}

} // namespace
} // namespace korvanth
