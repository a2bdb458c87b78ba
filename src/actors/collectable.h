// The base of everything that is picked up or used by touching it, be it by the player or by a named other collector.
// It decides whether a contact collects, may fly to the collector first, grants the item and then leaves the scene.
#pragma once

#include "actors/colliderable.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/event.h"

namespace korvanth {

class FloatingText;
class SpriteOutline;
class SpriteRenderer;

class Collectable : public Colliderable, public ContactListener {
public:
    static constexpr int noItem = -1;

    /// A pickup hears of contacts from its trigger, so it has nothing to poll for.
    Collectable() { enableCollisionChecking = false; }

    // Who collects, and when

    bool collected = false;
    /// Names of collectors other than the player.
    std::string allowColliderName;
    std::vector<std::string> allowColliderNames;
    /// Off: the player has to press the interact key.
    bool collideAutoCollect = true;
    bool collideAutoCollectForNpc = true;
    bool disableCollectIfPlayerFullHp = false;
    bool enableCollect = true;
    /// Seconds after the start in which nothing collects it.
    float enableCollectDelay = 0;
    bool resetCollectedWhenTriggerExit = false;
    /// The interact key collects it again and again, `minAdjacentCollectInterval` seconds apart.
    bool ignoreCollectedWhenInteracting = false;
    float minAdjacentCollectInterval = 0.3f;
    float lastCollectTime = 0;
    float lastCollectTimeNpc = 0;

    /// It flies to the collector first.
    bool enableAbsorb = false;
    /// Units per step of that flight.
    float absorbMoveSpeed = 0.04f;
    /// Steps in which it backs away before it comes.
    int absorbInverseMoveMaxSteps = 0;

    // What collecting does

    /// Off: it goes into the bag as `itemId`, or into the save as `resourceName`, instead of acting.
    bool autoUseWhenCollect = true;
    int itemId = noItem;
    std::string resourceName;
    std::string soundName;
    Event afterCollected;
    bool zoomFadeWhenCollect = false;
    bool destroyAfterCollect = true;
    float destroyDelay = 0;
    bool disableAfterCollect = false;
    /// Seconds after the start; they count only when positive.
    float autoDestroyDelayAfterShow = -1;
    float autoDisableDelayAfterShow = -1;

    // Looks

    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteOutline> spriteOutline;
    bool randomMoveWhenDrop = false;
    bool enableCollectText = false;
    Color collectTextColor = Color::white;
    float collectTextDuration = 0.5f;
    bool showImageForCollectText = false;
    /// A label while a collector touches it: `displayTextString`, or else the object's name.
    bool enableDisplayText = true;
    std::string displayTextString;
    Vec3 displayTextOffset;
    Ref<Object> textCanvas;
    bool enableShowTooltip = false;
    Ref<Object> tooltipTemplate;
    Ref<Object> tooltipInstance;

    void describe(Schema& schema) override;
    void start() override;
    /// Takes the label and the tooltip along.
    void onDisable() override;

    void OnCollide(Collider&) override {}
    void onTriggerEnter(Collider& coll) override;
    void onTriggerStay(Collider& coll) override { tryCollect(coll); }
    void onTriggerExit(Collider& coll) override;

    bool collectedForNpc() const { return collectedForNpc_; }
    void setCollectedForNpc(bool value) { collectedForNpc_ = value; }

    void tryCollect(Collider& coll);
    virtual void OnCollect(Collider& coll, bool ignoreCollected);
    /// The effect when the player collects it.
    virtual void use() {}
    virtual void useForNpc(Collider&) {}

private:
    bool isAllowedNpc(const Collider& coll) const;
    bool isSpentFor(const Collider& coll, bool ignoreCollected) const;
    Routine flyTo(Ref<Collider> coll);
    void grant(Collider& coll);
    void store();
    void fadeOut();
    void leave();

    void showLabel();
    void hideLabel();
    void showPlayerHints(Object& player);
    void hidePlayerHints();

    bool collectedForNpc_ = false;
    /// Collected for good, and only waiting to be destroyed.
    bool leaving_ = false;
    /// The player is touching it and sees its tooltip, outline and interact button.
    bool hinting_ = false;
    Ref<FloatingText> displayText_;
};

} // namespace korvanth
