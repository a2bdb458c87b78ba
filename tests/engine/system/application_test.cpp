/*
 * Checks how Application fills its data folder, which addresses it opens and how long a request to
 * quit lasts. The tests create a World with start() and call the static functions of Application
 * while it is alive. Worlds made in one test share a persistent folder, which is how a changed
 * file outlives the first of them.
 */
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/files.h"

#include "engine/system/log.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace korvanth {
namespace {

class ApplicationTest : public testing::Test {
protected:
    World start() const { return World(registry, content, {.persistentFolder = folder.path() + "/player/"}); }

    // A test's worlds are locals and are gone before these members, which start() hands to them.
    const files::TemporaryFolder folder;
    const Registry registry{};
    const Content content{"tests/fixtures/content", "showcase"};
};

TEST_F(ApplicationTest, TheDataFolderStartsAsACopyAndKeepsThePlayersChanges) {
    {
        const World world = start();
        EXPECT_EQ(files::read(Application::dataFolder() + "/notes/hint.txt"), "Light the lantern.\n");
        files::write(Application::dataFolder() + "/notes/hint.txt", "changed");
    }
    const World world = start();
    EXPECT_EQ(files::read(Application::dataFolder() + "/notes/hint.txt"), "changed");
}

TEST_F(ApplicationTest, ADataFolderThatLinksElsewhereIsNamedOnceAndNotFilled) {
    const files::TemporaryFolder elsewhere;
    files::makeFolders(folder.path() + "/player");
    std::filesystem::create_directory_symlink(elsewhere.path(), folder.path() + "/player/data");
    std::vector<std::string> errors;
    // Listens before the world starts, so an error reported during the start counts too: one is
    // allowed for the start and the calls together.
    const Log::Subscription listener([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Error)
            errors.push_back(text);
    });

    const World world = start();
    Application::dataFolder();
    Application::dataFolder();
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("\"data\" is a link")));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST_F(ApplicationTest, OnlyWebAddressesAreOpened) {
    const World world = start();
    for (const char* address : {"file:///etc/passwd", "--help", "", "http://a\nb", "HTTPS://example.org/get?v=2"})
        Application::openAddress(address);
    EXPECT_THAT(Application::openedAddresses(), testing::ElementsAre("HTTPS://example.org/get?v=2"));
}

TEST_F(ApplicationTest, ARequestToQuitDoesNotReachTheNextWorld) {
    {
        const World world = start();
        Application::quit();
    }
    const World world = start();
    EXPECT_FALSE(Application::takeQuitRequest());
}

} // namespace
} // namespace korvanth
