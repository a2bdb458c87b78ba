// One row of the training room: it sells the next level of one talent.
#pragma once

#include "core/skill_record.h"
#include "engine/assets/sprite.h"
#include "progression/shop_item.h"

#include <optional>

namespace korvanth {

class Image;

class UpgradeItem : public ShopItem {
public:
    /// The talent's key.
    std::string skillName;
    Ref<Text> skillNameText;
    Ref<Text> skillDescriptionText;
    Ref<Text> secondSkillDescriptionText;
    Ref<Image> skillImage;
    /// If set, it is shown in place of the talent's own icon.
    Sprite skillIconAssetReference;
    bool refreshAtStart = true;
    /// A tap on the row prepares the offer again, for rows that share their texts.
    bool clickToRefresh = false;

    /// A floating text after a purchase; the offset is in world units.
    std::string upgradeHintText;
    int upgradeHintTextFontSize = 18;
    Vec3 upgradeHintTextOffset;

    /// The level on offer: none before the offer is prepared, and none at the highest level.
    std::optional<SkillRecord> skill;

    void describe(Schema& schema) override;
    void start() override;

    /// Offers the level after `foundTalent`, or the first one for null.
    void refreshSkill(const SkillRecord* foundTalent);
    void learn();

private:
    void setUp();
    const SkillRecord* heldTalent() const;
    void showIcon(std::string_view name);
    void showTexts(const SkillRecord& talent);
    void reportAttempt();
    void showHint() const;

    std::vector<Sprite> icons_;
};

} // namespace korvanth
