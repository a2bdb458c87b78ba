// Registers the device with the help server when the menu starts, and asks it whether there is a newer version.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "platform/version_info.h"

namespace korvanth {

class Text;

class AutoUpgrader : public Component {
public:
    /// The last record that was fetched.
    std::optional<VersionInfo> versionInfo;
    /// Its listeners find the news in `versionInfo`.
    Event newVersionDetected;

    void describe(Schema& schema) override;
    void start() override;

    void checkUpdates() { startRoutine(fetchVersion()); }
    /// Opens the fetched record's address in the browser, if it is an http or https one.
    void startUpdate();

private:
    Routine fetchVersion();
    void accept(std::string_view reply);
};

class UpgradeConfirmDialog : public Component {
public:
    Ref<Text> versionText;
    Ref<Text> descriptionText;

    void describe(Schema& schema) override;

    /// A scene passes the upgrader whose record is meant.
    void setVersionInfo(const VersionInfo& versionInfo);
};

} // namespace korvanth
