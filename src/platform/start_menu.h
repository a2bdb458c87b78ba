// Starts the menu scene: names the store that the build is for, reads the save, and keeps the services that the levels
// need alive beyond the menu.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Text;

class StartMenu : public Component {
public:
    enum class Platform { TapTap, P3839, P4399, GuangHuanZhuShou };

    static inline Ref<StartMenu> Instance;

    Platform platform = Platform::TapTap;
    /// The number of the players' chat group.
    std::string qqGroup;
    /// Its text may hold "{platform}" and "{qqGroup}".
    Ref<Text> contactText;
    Ref<Object> adsManager;

    /// The store as the help server knows it: the enumerator's own name.
    static std::string platformName();

    void describe(Schema& schema) override;
    void onCreate() override { Instance = this; }
    void start() override;

private:
    void fillContactLine();
    void keepServices();
};

} // namespace korvanth
