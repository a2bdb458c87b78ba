// A fixture that opens a scene of the workshop. Its content can be overlaid with faulty files.
#pragma once

#include "app/components.h"
#include "engine/system/application.h"
#include "support/world_test.h"

#include <filesystem>

namespace korvanth {

class WorkshopTest : public WorldTest {
protected:
    // Builds a temporary content folder with links to the real common and workshop content, and a
    // trial edition of its own based on the workshop.
    WorkshopTest() {
        registerAllComponents(registry);
        files::makeFolders(content_.path() + "/editions");
        // The targets are made absolute because a relative link would be resolved from the
        // temporary folder.
        for (const char* folder : {"/common", "/editions/workshop"})
            std::filesystem::create_directory_symlink(std::filesystem::absolute(std::string("content") + folder),
                                                      content_.path() + folder);
        overlay("edition.yaml", "{from: workshop, identifier: com.korvanth.trial, title: Trial, summary: Trial, "
                                "scenes: [Inventory, XmlWriter, XmlViewer, Bundles]}");
    }

    // Writes into the trial edition, so the linked content stays as it is. Overlay a file before
    // the open() that is to read it.
    void overlay(const std::string& path, std::string_view text) const {
        files::write(content_.path() + "/editions/trial/" + path, text);
    }

    void open(const std::string& scene) {
        begin("trial", content_.path());
        Scenes::load(scene);
        runFrames(5);
    }

    // Gives the first component of this type and expects the open scene to have one.
    template <class T>
    static T& the() {
        return *Object::findAll<T>().at(0);
    }

private:
    files::TemporaryFolder content_;
};

} // namespace korvanth
