// The weapon that shoots. Each attack spends ammunition, passes the enemies' firing gates and starts one salvo of the
// weapon's bullet pattern (see docs/bullet-patterns.md).
#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/signal.h"
#include "weapons/bullet_pattern.h"
#include "weapons/weapon.h"

namespace korvanth {

class FlamingSword;
class PositionSampler;

class RangedWeapon : public Weapon {
public:
    /// Only `ScreenLeft` (for x) and `ScreenCenter` (for y) change where bullets start.
    enum class StartPositionType {
        Self,
        NearestEnemy,
        Mouse,
        ScreenLeft,
        ScreenTop,
        ScreenRight,
        ScreenBottom,
        ScreenCenter,
        None,
    };

    using BulletList = std::vector<Ref<Object>>;
    using SalvoCallback = std::function<void(const BulletList&)>;

    // The shape of a salvo, unless its line says otherwise. Angles are degrees, times are seconds.
    float bulletSpacingInterval = 0;
    float siblingBulletAngle = 15;
    float siblingBulletOrthogonalSpace = 0;
    float rotationStartOffset = 0;
    /// The base angle drifts from bullet to bullet by a whole number in this range, less its upper bound.
    bool enableRandomRotationStartOffset = false;
    std::vector<int> randomRotationStartOffsetRange{0, 0};
    float forwardOffset = 0;
    int currentBulletIdx = 0;

    // Where bullets start and what they fly at.
    StartPositionType startPositionType = StartPositionType::Self;
    StartPositionType startPositionTypeY = StartPositionType::Self;
    bool createBulletAtPlayerPosition = false;
    bool createBulletAtEnemyPosition = false;
    bool createBulletAtMousePosition = false;
    /// The reach of `createBulletAtEnemyPosition`.
    float maxAttackDistance = 1.3f;
    /// Where an enemy's bullets start.
    Vec3 cachePosition;
    /// Where an explosion's bullets start.
    Vec3 customStartPosition;
    bool refreshTargetPosition = true;
    Vec3 targetPosition;
    Ref<PositionSampler> targetPositionSampler;
    /// The first serves the position "position_sampler".
    std::vector<Ref<PositionSampler>> positionSamplers;

    // An enemy's firing gates.
    float maxAllowAttackDistance = 5;
    bool onlyAttackInsideScreen = false;

    // What the bullets do.
    /// They turn back to the player after half their lifetime.
    bool canReturn = false;
    bool bulletCanBeBlocked = true;
    int randomBounceAngleOffsetRange = 0;
    bool enableBounceOnScreenBorder = false;
    float outOfScreenDestroyThreshold = 1;
    /// Fires a salvo where a bullet explodes.
    Ref<RangedWeapon> explosionGun;
    /// They stand still and fade in before they fly.
    bool needBulletHint = false;
    float bulletHintDuration = 0.4f;
    Material bulletFadingHintMaterial{};

    bool enableAmmo = false;
    int ammoPerShot = 1;
    int ammoPerClip = 10;
    /// Clips that a reload counts against the reserve.
    int currentClip = 0;
    float reloadTimePerClip = 1;
    Signal<> ammoChanged;

    float createBulletAfterGunFireDelay = 0;
    float gunFireDuration = 0.26f;
    Ref<Object> gunFireLight;
    float gunFireLightDuration = 0.1f;

    /// The bullet pattern, one line for each salvo.
    PlacedText fullModeText;
    /// One pattern for each stage of the owning enemy; they take the place of `fullModeText`.
    std::vector<PlacedText> stageModesText;
    /// Each pass plays one of the stage's blocks, drawn at random.
    bool randomSampleMode = false;
    /// The command "showItem" shows the first.
    std::vector<Ref<Object>> showItems;

    // The pattern's state.
    int currentModeIndex = 0;
    bool needResampleModes = true;
    /// The bullets of earlier salvos, oldest first. Those that went back to the pool stay until "clear_cache".
    BulletList cacheBullets;
    float lastTimeScaleCommandStartTime = 0;
    bool lastTimeScaleCommandEnded = false;

    void describe(Schema& schema) override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void NormalAttack() override;
    void setOwner(Object* owner) override;

    // Statistics read with the owner's skills applied; their setters write the base value.
    float bulletSpeed() const;
    void setBulletSpeed(float base) { bulletSpeed_ = base; }
    float shootDistance() const;
    void setShootDistance(float base) { shootDistance_ = base; }
    /// May differ from one read to the next: "umbrath_gun" draws for a giant bullet each time.
    float bulletSizeRatio() const;
    void setBulletSizeRatio(float base) { bulletSizeRatio_ = base; }
    float explosionProbability() const { return explosionProbability_; }
    void setExplosionProbability(float chance) { explosionProbability_ = chance; }
    int penetration() const;
    int bounce() const;
    int instantBulletCount() const;

    int currentClipAmmo() const { return currentClipAmmo_; }
    void setCurrentClipAmmo(int shots);
    int totalAmmo() const { return totalAmmo_; }
    void setTotalAmmo(int shots);

    /// One salvo. It may run on another component than the weapon, and ends early if the weapon goes.
    Routine CreateBullet(SalvoCallback callback = {}, bool useCustomStartPosition = false);
    Routine ammoReload();
    Routine showGunFire();
    Routine showGunFireLight();

    // What a salvo and its commands ask of the weapon.

    /// The line that the next salvo runs, or null if the pattern has none.
    std::shared_ptr<const PatternLine> chooseLine();
    void advanceLine();
    /// Throws for an index outside the cache and for a bullet that is gone.
    FlamingSword& cachedBullet(int index) const;
    Vec3 parseGeneralPosition(const PositionExpression& position) const;
    /// Holds the weapon back until `updateCd` lets it go.
    void awaitScreenBottom();
    /// Sets the base cooldown to 0 once the bullet reaches the bottom of the view, or once it is gone as the last one
    /// watched.
    Routine updateCd(Ref<FlamingSword> watched);
    /// Below 1 starts slow motion, 1 ends it.
    void commandTimeScale(float scale);

    /// One text for each faulty command of a pattern, with its file and line.
    static std::vector<std::string> patternFaults(const PlacedText& pattern);

private:
    bool spendAmmo();
    void showReloadBar(bool shown) const;
    bool mayFire() const;
    void hideMuzzle() const;
    void cutStageScripts();
    static void logFaults(const PlacedText& pattern);
    void selectModes();
    void selectStageModes(int stageIndex);
    void refill();
    void startSlowMotion(float scale);
    void endLastSlowMotion();
    void endSlowMotion();
    Routine checkTimecaleEnd();

    float bulletSpeed_ = 4;
    float shootDistance_ = 20;
    float bulletSizeRatio_ = 1;
    float explosionProbability_ = 0;
    int penetration_ = 1;
    int bounce_ = 0;
    int instantBulletCount_ = 1;
    int currentClipAmmo_ = 10;
    int totalAmmo_ = 30;
    bool reloading_ = false;
    /// "cd=screenbottom" holds the weapon back until a bullet arrives.
    bool awaitsBullet_ = false;
    /// The bullets whose watchers are still looking.
    int watchedBullets_ = 0;
    RoutineHandle reload_;

    /// The lines in use. They are shared, because a waiting salvo keeps its line while the weapon moves on.
    std::shared_ptr<const PatternLines> modes_;
    std::vector<StagePattern> stageModes_;
    /// The `fullModeText` that `modes_` was cut from.
    std::string cutText_;
    /// The time-scale items that this weapon has begun, and must not leave running.
    std::vector<int> slowMotionItems_;
    RoutineHandle watchdog_;
};

} // namespace korvanth
