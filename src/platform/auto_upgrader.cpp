/*
 * Registers the device and fetches a version record as two separate requests when the component
 * starts. The fetch waits frame by frame, and a readable reply is kept in `versionInfo` before
 * listeners hear of a newer version. The confirm dialog shows that record and `startUpdate` opens
 * its address, so both do nothing until a record has arrived.
 */
#include "platform/auto_upgrader.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/system/application.h"
#include "engine/system/http.h"
#include "engine/widgets/text.h"
#include "platform/help_server.h"
#include "platform/start_menu.h"

namespace korvanth {

void AutoUpgrader::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, newVersionDetected);
    KORVANTH_OPERATIONS(schema, &AutoUpgrader::checkUpdates, &AutoUpgrader::startUpdate);
}

void AutoUpgrader::start() {
    startRoutine(Util::initApi(StartMenu::platformName()));
    checkUpdates();
}

void AutoUpgrader::startUpdate() {
    if (versionInfo)
        Application::openAddress(versionInfo->url);
}

Routine AutoUpgrader::fetchVersion() {
    const HttpRequest reply = Http::get(fmt::format("{}/version.txt?platform={}&id={}", Application::serverAddress(),
                                                    StartMenu::platformName(), DeviceInfo::id()));
    Log::info("fetching version");
    while (!reply.done())
        co_await nextFrame();
    // Logged before success is checked, so a failed reply leaves two lines.
    Log::info("fetched version {}", reply.text());
    if (reply.ok())
        accept(reply.text());
    else
        Log::info("Error: {}", reply.error());
}

void AutoUpgrader::accept(std::string_view reply) {
    std::optional<VersionInfo> fetched = VersionInfo::parse(reply);
    // An unreadable reply leaves the record of an earlier fetch in place.
    if (!fetched)
        return Log::warning("the version file cannot be read");
    // Kept even when it is no newer than the program, and set before the event because listeners
    // read it from here.
    versionInfo = std::move(fetched);
    Log::info("{}", *versionInfo);
    if (isOlderVersion(Application::version(), versionInfo->version)) {
        Log::info("new version available");
        newVersionDetected();
    }
}

void UpgradeConfirmDialog::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, versionText, descriptionText);
    // A scene hands over the upgrader instead of the record. With nothing fetched yet, the texts
    // stay as they are.
    schema.operation("setVersionInfo", [](UpgradeConfirmDialog& self, const Ref<AutoUpgrader>& upgrader) {
        if (upgrader->versionInfo)
            self.setVersionInfo(*upgrader->versionInfo);
    });
}

void UpgradeConfirmDialog::setVersionInfo(const VersionInfo& versionInfo) {
    showText(versionText, versionInfo.version);
    showText(descriptionText, versionInfo.description);
}

} // namespace korvanth
