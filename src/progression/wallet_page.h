// The pages on which the player spends the wallet. Each time one is shown it reads the save anew, shows the balance and
// reports the visit.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Text;

class WalletPage : public Component {
public:
    Ref<Text> coinText;
    /// The ad service shows these while the page is open.
    Ref<Object> adsLoadingDialog;
    Ref<Object> adsNotWorkingConfirmDialog;

    void describe(Schema& schema) override;

protected:
    void open(std::string api);
    void showBalance();
};

/// The training room.
class UpgradePage : public WalletPage {
public:
    static inline Ref<UpgradePage> Instance;

    void describe(Schema& schema) override;
    void onCreate() override { Instance = this; }
    void onEnable() override { open("/trainroom"); }

    void UpdateUI() { showBalance(); }
};

class CharacterChoosePage : public WalletPage {
public:
    static inline Ref<CharacterChoosePage> Instance;

    void describe(Schema& schema) override;
    void onCreate() override { Instance = this; }
    void onEnable() override { open("/charChoose"); }

    void UIUpdate() { showBalance(); }
};

} // namespace korvanth
