// The small pickups that hand the player an amount of something.
#pragma once

#include "actors/collectable.h"
#include "engine/assets/sprite.h"

namespace korvanth {

class Player;

class Supply : public Collectable {
public:
    int amount = 5;
    /// What a container shows once it has been emptied.
    Sprite emptyChest;

    void describe(Schema& schema) override;
};

class Coin : public Supply {
public:
    bool displayCollectText = false;

    void describe(Schema& schema) override;
    void use() override;
};

class ExpItem : public Supply {
public:
    void use() override;
};

class Soul : public Supply {
public:
    Soul() { amount = 1; }
    void use() override;
};

/// A token that scores as kills. One that is fired as a projectile stops where it is caught.
class KillCountItem : public Supply {
public:
    KillCountItem() { amount = 1; }

    Vec3 killCountTextShakeScaleStrengthVec{0.3f, 0.3f, 0};
    float killCountTextShakeScaleDuration = 0.2f;

    void describe(Schema& schema) override;
    void start() override;
    void use() override;
};

/// A supply that acts on the player itself, and is then shown empty.
class PlayerSupply : public Supply {
public:
    void use() override;

protected:
    virtual void giveTo(Player& player) = 0;
};

class BloodBag : public PlayerSupply {
    void giveTo(Player& player) override;
};

/// Charges the flashlight.
class Charger : public PlayerSupply {
    void giveTo(Player& player) override;
};

class IncreaseMaxHpItem : public PlayerSupply {
    void giveTo(Player& player) override;
};

class IncreaseMaxStaminaItem : public PlayerSupply {
    void giveTo(Player& player) override;
};

} // namespace korvanth
