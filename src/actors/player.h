// The character that the user steers: input, dodge, invulnerability, death and revival, the weapons it carries and
// aims, and the abilities that its skills cast by themselves.
#pragma once

#include "actors/mover.h"
#include "engine/input/key.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/animation_clip.h"

namespace korvanth {

class ChangeHealthWithTime;
class GameManager;
class Joystick;
class UIManager;

class Player : public Mover, public ContactListener {
public:
    /// A weapon of this name stands on the ground instead of lying in the hand.
    static constexpr std::string_view turretName = "turret";

    Player() { shakeCameraWhenDamaged = true; }

    bool enableShowDamageText = false;
    bool restoreHPOnLevelUp = true;
    bool addMaxHPOnLevelUp = false;
    bool autoRespawnAfterDeath = false;
    float rage = 0;
    float maxRage = 50;

    /// Hits are ignored. Whoever needs this for longer than `ImmuneTime` calls `holdImmunity`.
    bool isImmune = false;
    /// Off: invulnerability never ends by itself.
    bool checkImmune = true;
    bool immuneWillDisableCollision = true;

    // Movement

    Ref<Joystick> joyStick;
    Ref<ParticleSystem> runningDust;
    std::string runSoundName;
    int dodgeStamina = 5;
    bool isDodging = false;
    Key changeWeaponKey = Key::Q;
    Key jumpKey = Key::MouseRight;
    float maxJumpDuration = 0.3f;
    bool jumping = false;
    float jumpStartTime = 0;
    bool isGrounding = true;
    bool enableRestrictInsideMapBorder = false;
    /// The last movement input.
    float last_x_speed = 0;
    float last_y_speed = 0;

    // Weapons

    /// Templates: those that can be created, and those that every run has beside the switchable ones.
    std::vector<Ref<Object>> weapons;
    std::vector<Ref<Object>> passiveWeapons;
    std::string defaultWeaponName;
    std::vector<std::string> defaultWeaponNames;
    bool forceAutoAttack = false;
    bool createWeaponAtStart = true;
    bool createAllWeaponsAtStart = false;
    int currentWeaponIndex = 0;
    Signal<> currentWeaponChanged;
    bool hasAnySpellcards = false;
    std::vector<Ref<Weapon>> spellCardWeapons;

    // Skins

    bool enableSkin = false;
    /// One for each skin; it stands in for both "run" and "stand".
    std::vector<AnimationClip> animationClips;
    int defaultSkinIndex = 0;
    int skinIndex = 0;

    // Abilities

    Ref<korvanth::BoxCollider> playerAbsorber;
    Ref<Object> flashLight;
    Ref<Object> reverseSkillInstance;

    /// Setting this switches the graze on: stamina comes back faster near danger.
    Ref<ParticleSystem> grazingParticle;
    /// Three parallel lists with an entry for each band of distance, nearest first.
    std::vector<Ref<ParticleSystem>> grazingParticles;
    std::vector<float> grazeMaxDistances;
    std::vector<float> grazeRestoreStaminaSpeedRatios;
    float idleGrazeRestoreStaminaSpeedRatio = 0;
    Ref<ChangeHealthWithTime> changeStaminaWithTime;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void onCollisionEnter(Collider& other, Collider& own) override;
    void onCollisionExit(Collider& other, Collider& own) override;

    void ReceiveDamage(const Damag& dmg) override;
    /// The player's object is never destroyed, whatever is asked.
    void Death(bool destroy) override;
    void Respawn();
    void OnLevelUp();
    void SetLevel(int level);
    void OnRageChange(float alter);

    /// Invulnerable from now on for `ImmuneTime`.
    void enableImmune();
    /// Vulnerable at once, unless somebody holds the invulnerability.
    void disableImmune();
    /// Invulnerable until every hold has been released. A holder that is destroyed or deactivated lets go by itself.
    void holdImmunity(const Component& holder);
    /// Gives up one hold of that holder, if it has any.
    void releaseImmunity(const Component& holder);

    void setIsLowSpeed(bool lowSpeed) override;
    /// Keeps full speed in slow motion, with faster weapons and a trail behind.
    void outrunTime(bool outrun);
    /// What the jump key does. In the air it lasts no longer than the jump from the ground would have.
    void jump();
    /// What the Z key does: the flashlight goes off if it is on, and on if it is off. The touch pad's switch follows.
    void switchFlashLight();
    void flipLastXSpeed() { last_x_speed = -last_x_speed; }

    /// Creates the weapon in the hand; the caller decides whether it joins `weaponInstances`.
    Object& createWeapon(const Object& weaponTemplate);
    /// Null when no template in `weapons` bears that weapon name.
    Object* createWeapon(std::string_view name);
    /// Whether one of `weaponInstances` bears that weapon name.
    bool holdsWeapon(std::string_view name) const;
    /// Creates the weapon of that name, unless one is held already, and adds it to `weaponInstances`.
    void takeUpWeapon(std::string_view name);
    /// Switches to the next weapon.
    void ChangeWeapon();
    /// Replaces the current weapon.
    void ChangeWeapon(const Object& weaponTemplate);
    /// Null without weapons.
    Object* currentWeaponGo() const;
    Weapon* currentWeapon() const;
    /// Attacks per second of the game's current weapon.
    float attackSpeed() const;

    float playerAbsorberSize() const;
    void SwapSprite(int SkinID);
    void castSpellCard() {}
    /// Fills the scene's first tile map with random floor tiles.
    void generateTileMap();

    /// `n` distinct indexes below `count`, of which the first is always 0.
    static std::vector<int> sampleUniqueIndexes(int count, int n);

protected:
    int maxHitPointBonus() const override;
    float speedRatio() const override;
    void onRegenerated(int gained) override;

private:
    // player.cpp
    void applyRunChoices();
    void startRoutines();
    Routine playerUpdate();
    void placeMouseMarker();
    Vec3 handPosition() const;
    void showTrail(bool visible);

    // player_input.cpp
    void walk();
    void lieStill();
    Vec2 readMoveInput();
    float steerByTouch() const;
    void wrapAroundScreen();
    void showRunning(bool running);
    Routine dodge();
    void updateJump();
    void readWeaponKey();
    void readActionKeys();
    void readDebugKeys();
    Routine restrictInsideMapBorder();

    // player_damage.cpp
    void takeHit(const Damag& dmg);
    void showHit(const Damag& dmg);
    int passThroughArmor(int amount);
    void reflect(const Damag& dmg);
    void setImmune(bool immune);
    void reportDeath(const GameManager& game);
    Routine showDeathScreen(Ref<UIManager> ui);
    Routine WaitingForRespawn();

    // player_skins.cpp
    void applySkin();
    void chooseSkinWeapons();

    // player_weapons.cpp
    void createStartingWeapons();
    std::vector<Object*> startingWeaponTemplates() const;
    void takeUpCurrentWeapon();
    Routine scheduleWeaponEnabled(Ref<Object> turret);
    void bindSpellCardControls();
    void beginAimingSpellCard();
    void releaseSpellCard();
    Routine updateAoeHintPosition(Ref<UIManager> ui);

    // player_aim.cpp
    void aimWeapons();
    float manualAim() const;
    float aimOf(const Weapon& weapon, int place, float manual) const;
    bool isCastingBeam() const;
    void turnWeapon(Weapon& weapon, float aim);

    // player_abilities.cpp
    Routine castLightning();
    float strikeLightning(const SkillRecord& skill);
    Routine castQuorathReverseSkill();
    Routine generateMoney();
    void graze();
    void stopGrazeEffects();
    void setStaminaRecovery(float ratio);

    /// The physics step at full speed.
    float fixedDeltaTime_ = 0;
    float initialPlayerAbsorberSize_ = 0;
    /// 1 to the right, -1 to the left.
    float prevFacingDirection_ = 1;
    bool changeWeaponKeyPressed_ = false;
    std::vector<Ref<const Component>> immunityHolders_;
    std::vector<Ref<Object>> turrets_;
    Ref<Object> mouseMarker_;
    RoutineHandle autoRespawn_;
};

} // namespace korvanth
