// A fixture that opens the common menu under any edition's identifier, with a help server on loopback.
#pragma once

#include "app/components.h"
#include "core/save_manager.h"
#include "engine/system/application.h"
#include "engine/system/http.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

#include <chrono>
#include <filesystem>

namespace korvanth {

class MenuTest : public WorldTest {
protected:
    MenuTest() {
        registerAllComponents(registry);
        options.server = server.address();
        std::filesystem::create_directory_symlink(std::filesystem::absolute("content/common"),
                                                  contentFolder_.path() + "/common");
    }

    // The world goes first, or the server would wait for its open connections.
    ~MenuTest() override { begin(); }

    /// Starts the program anew. `changes` are objects of a scene file, laid over the common menu.
    void openMenu(const std::string& edition = "karnovel", const std::string& changes = {}) {
        const std::string folder = fmt::format("{}/editions/{}", contentFolder_.path(), edition);
        files::write(
            folder + "/edition.yaml",
            fmt::format("{{identifier: com.korvanth.{}, title: T, summary: S, scenes: [Menu, Level]}}", edition));
        files::write(folder + "/scenes/Menu.yaml", fmt::format("{{from: Menu, objects: [{}]}}", changes));
        begin(edition, contentFolder_.path());
        Scenes::open("Menu");
        runFrames();
    }

    /// An object below the menu's canvas, or its component.
    static Object& at(std::string_view path) { return *Ref(Object::find("Canvas")->descendant(path)); }
    template <class T>
    static T& at(std::string_view path) {
        return *Ref(at(path).component<T>());
    }
    static const std::string& textAt(std::string_view path) { return at<Text>(path).text; }
    static void click(std::string_view path) {
        at<Button>(path).onClick();
        runFrames();
    }

    static Save& save() { return SaveManager::Instance->loadedSaveData; }
    /// Pages read the file when they open, so a test's changes have to be in it.
    static void store() { SaveManager::Instance->SaveGame(save()); }
    static Save& stored() { return SaveManager::Instance->LoadGame(false); }

    /// Plays on by the wall clock until every request has its answer, and gives those that the server has seen.
    std::vector<std::string> settledRequests() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Http::busy() && std::chrono::steady_clock::now() < deadline)
            runFrames();
        runFrames();
        return server.requests();
    }
    static std::string report(std::string_view api, std::string_view parameters) {
        return fmt::format("{}?id={}&{}", api, DeviceInfo::id(), parameters);
    }

    LoopbackServer server;

private:
    files::TemporaryFolder contentFolder_;
};

} // namespace korvanth
