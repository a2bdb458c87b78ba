// The spells of slow motion in a run, from pickups and from bosses. They may overlap: the newest one that has not ended
// sets the pace. The game manager holds the list, so an entry outlives whatever began it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

class TimescaleItems {
public:
    /// Who suffers: the player is slowed further, or alone keeps full speed.
    enum class TargetType { Player, Enemy };
    /// Names a begun item. 0 names none.
    using Id = int;

    /// Only items with this tag have an effect on the player.
    static constexpr std::string_view trapTag = "trap";
    static constexpr std::string_view bossTag = "boss";

    /// Shows the time-stop look and sets the time scale.
    Id begin(float changeSpeedRatio, std::string_view itemTag, TargetType targetType = TargetType::Enemy);
    /// Ending an item twice does nothing.
    void end(Id id);
    /// The newest item with that tag that has not ended.
    Id lastRunningWithTag(std::string_view itemTag) const;

    std::size_t size() const { return items_.size(); }
    /// The time scale that the running items ask for; 1 without any.
    float scale() const;

    /// Fades the time-stop look in or out.
    static void showVolume(bool show);

private:
    struct Item {
        Id id = 0;
        float changeSpeedRatio = 1;
        TargetType targetType = TargetType::Enemy;
        std::string itemTag;
        bool isEnd = false;
    };

    const Item* lastRunning() const;
    const Item* lastTrap() const;
    void handBackTimeScale();
    static void applyEffect(const Item& item);
    static void resetEffect(const Item& item);

    /// Oldest first; emptied when all have ended.
    std::vector<Item> items_;
    Id lastId_ = 0;
};

} // namespace korvanth
