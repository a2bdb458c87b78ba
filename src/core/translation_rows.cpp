/*
 * Holds the built-in texts as compile-time data and picks the rows that belong to the running
 * edition. One array serves every edition; a smaller array can be laid over it, and the editions
 * list ties each of those to its identifier. The Table constructor in translate_manager.cpp reads
 * the common span first and the edition's span second, and copies both row by row into its own
 * strings, so later additions never touch the arrays here. Lookup goes by key, so the order of
 * rows within an array does not affect it, but a key given twice would keep the later text.
 */
#include "core/translation_rows.h"

#include "core/editions.h"

namespace korvanth {
namespace {

// Keys match exactly, case included. A skill's name stands under a lower-case key such as
// "star_gun", while its level text needs an upper-case one, because levelDescriptionKey
// upper-cases what it builds: "star_gun" and 1 give STAR_GUN_LEVEL_1_DESCRIPTION. Placeholders are
// numbered so that each language can order them freely: with the arguments "5" and "2",
// hp_regen_description reads "Regenerates 2 HP every 5 seconds" in English, though the Chinese
// names the seconds first. Each text is a fmt pattern, so a literal brace must be doubled, while a
// percent sign needs no escape.
constexpr TranslationRow common[] = {
    {"PELLANDOR_GAME_TITLE", "Calvendra", "Calvendra"},
    {"START_GAME", "开始", "Start"},
    {"ACHIEVEMENTS", "成就", "Achievements"},
    {"TRAINING_ROOM", "训练室", "Training Room"},
    {"EXIT_GAME", "退出游戏", "Exit"},
    {"BACK", "返回", "Back"},
    {"LEARN", "学习", "Learn"},
    {"UNLOCK", "解锁", "Unlock"},
    {"GET_COINS", "获取金币", "Get Coins"},
    {"NOT_ENOUGH_COINS", "金币不足", "Not enough coins"},
    {"COMPLETE_STATE_1_NORMAL_DIFFICULTY", "以普通难度通过第1关", "Complete stage 1 on normal difficulty"},
    {"SURVIVE_TIME", "生存时间", "Survival Time"},
    {"DIFFICULTY", "难度", "Difficulty"},
    {"REVIVE", "复活", "Revive"},
    {"REMAIN_COUNT", "剩余次数:", "Remaining Count:"},
    {"BACK_TO_SHRINE", "返回神社", "Back to Shrine"},
    {"RESTART", "重新开始", "Restart"},
    {"LEVEL_NOT_FINISHED_BACK_TO_MAIN_MENU_DESCRIPTION",
     "中途返回只能保留60%的收益，击败boss可获得200%的收益，确定要中途返回吗？",
     "Returning to shrine now  only keep 60% revenue, but defeating boss will get 200% revenue. Confirm returning to "
     "shrine?"},
    {"CONTINUE", "继续", "Continue"},
    {"KILL_COUNT", "妖怪退治", "Kill Count"},
    {"ACHIEVEMENT_FINISHED", "完成", "COMPLETE"},
    {"ACHIEVEMENT_NOT_FINISHED", "未完成", "NOT COMPLETE"},
    {"DAMAGE", "伤害", "Damage"},
    {"SIZE", "大小", "Size"},
    {"ATTACK_RANGE", "攻击范围", "Attack range"},
    {"CRITICAL_ATTACK_PROBABILITY", "暴击率", "Critical chance"},
    {"DURATION", "持续时间", "Duration"},

    {"nearby_lightning", "落雷", "Lightning"},
    {"attack_speed", "攻击速度", "attack speed"},
    {"attack_speed_description", "所有武器攻击速度+{0}%", "All weapons attack speed +{0}%"},
    {"attack_value", "攻击力", "Attack"},
    {"attack_value_description", "所有武器攻击力+{0}", "All weapons attack +{0}"},
    {"parallel_bullets_count", "多重子弹", "Bullets Count +"},
    {"parallel_bullets_count_description", "所有武器子弹数量+{0}", "All weapons bullets count +{0}"},
    {"penetration", "穿透", "Penetration"},
    {"penetration_description", "攻击穿透+{0}", "Penetration +{0}"},
    {"max_hp", "最大生命", "Max HP"},
    {"max_hp_description", "最大生命+{0}", "Max HP +{0}"},
    {"hp_regen", "生命回复", "HP Regeneration"},
    {"hp_regen_description", "每{0}秒回复{1}点生命", "Regenerates {1} HP every {0} seconds"},
    {"hp_stealth_for_crit", "暴击吸血", "Life Steal"},
    {"hp_stealth_for_crit_description", "暴击时吸取生命{0}点", "Steal {0} HP when critical attacking"},
    {"move_speed_percent", "移动速度", "Movement Speed"},
    {"move_speed_percent_description", "移动速度+{0}%", "Movement speed +{0}%"},
    {"bullet_size", "子弹大小", "Bullet Size"},
    {"bullet_size_description", "子弹大小+{0}%", "Bullet size +{0}%"},

    {"amulet", "符文", "Ofuda"},
    {"AMULET_LEVEL_1_DESCRIPTION", "向附近的敌人发射符文", "Attack nearest enemy using Ofuda"},
    {"AMULET_PROJECTILE_AMOUNT", "符文数量", "Ofuda count"},
    {"AMULET_ATTACK_SPEED", "符文发射速度", "Ofuda firing speed"},
    {"AMULET_DAMAGE", "符文伤害", "Ofuda Damage"},
    {"AMULET_PENETRATION", "符文穿透", "Ofuda penetration"},
    {"throwing_gossip", "回旋法球", "Returning Orb"},
    {"sword", "Kestrane", "Kestrane"},
    {"rotating_gossip", "护身法球", "Circling Orbs"},
    {"icepick_gun", "冰锥", "Icicle"},
    {"star_gun", "星弹", "Star Missle"},
    {"quorath_reverse", "逆转结界", "Reversal Ward"},
    {"umbrath_gun", "暗影弹", "Umbrath Shot"},
    {"harrowgast", "神枪「Harrowgast」", "Divine Spear: Harrowgast"},
    {"pyrelance_beam", "恋符「Pyrelance」", "Love Sign: Pyrelance"},
    {"THROWING_GOSSIP_LEVEL_1_DESCRIPTION", "掷出会飞回手中的法球", "Throw an orb that flies back to you"},
    {"THROWING_GOSSIP_BULLET_SPEED", "法球飞行速度", "Orb speed"},
    {"SHOOT_DISTANCE", "射程", "Range"},
    {"THROWING_GOSSIP_ATTACK_SPEED", "法球投掷速度", "Orb throwing speed"},
    {"THROWING_GOSSIP_DAMAGE", "法球伤害", "Orb damage"},
    {"THROWING_PROJECTILE_AMOUNT", "法球数量", "Orb count"},
    {"ROTATING_GOSSIP_LEVEL_1_DESCRIPTION", "法球环绕身边，撞击靠近的敌人",
     "Orbs circle you and strike whatever comes near"},
    {"ROTATING_GOSSIP_ROTATE_SPEED", "旋转速度", "Circling speed"},
    {"KESTRANE_SWORD_LEVEL_1_DESCRIPTION", "挥剑斩击身前的敌人", "Slash the enemies in front of you"},
    {"KESTRANE_SWORD_PROJECTILE_AMOUNT", "斩击次数", "Slash count"},
    {"KESTRANE_SWORD_SIZE", "斩击范围", "Slash size"},
    {"NEARBY_LIGHTNING_LEVEL_1_DESCRIPTION", "召唤雷电劈向附近的敌人", "Call lightning down on nearby enemies"},
    {"NEARBY_LIGHTNING_PROJECTILE_AMOUNT", "落雷数量", "Bolt count"},
    {"ICEPICK_GUN_LEVEL_1_DESCRIPTION", "射出锐利的冰锥", "Shoot sharp icicles"},
    {"ICEPICK_GUN_PROJECTILE_AMOUNT", "冰锥数量", "Icicle count"},
    {"ICEPICK_GUN_PENETRATION", "冰锥穿透", "Icicle penetration"},
    {"STAR_GUN_LEVEL_1_DESCRIPTION", "洒出一片星弹", "Scatter a spray of stars"},
    {"STAR_GUN_PROJECTILE_AMOUNT", "星弹数量", "Star count"},
    {"QUORATH_REVERSE_LEVEL_1_DESCRIPTION", "定时张开结界，使其中的敌人与子弹逆行",
     "Now and then, raise a ward that turns enemies and bullets back"},
    {"UMBRATH_GUN_LEVEL_1_DESCRIPTION", "发射缓缓推进的暗影球", "Launch a slow sphere of shadow"},
    {"PROB_GENERATE_2X_SIZE_UMBRATH_GUN", "概率产生2倍大小的暗影球", " chance of a sphere twice the size"},
    {"PROB_GENERATE_3X_SIZE_UMBRATH_GUN", "概率产生3倍大小的暗影球", " chance of a sphere three times the size"},
    {"HARROWGAST_LEVEL_1_DESCRIPTION", "投出贯穿敌阵的长枪", "Hurl a spear through the enemy's ranks"},
    {"HARROWGAST_PROJECTILE_AMOUNT", "长枪数量", "Spear count"},
    {"PYRELANCE_LEVEL_1_DESCRIPTION", "放出灼烧一切的光束", "Fire a beam that burns all in its path"},
};

// Every key here also exists in the common rows, so this layer only renames the amulet skill and
// its upgrades and adds no key. Both languages are given in each row, because a text left out
// would remove the common one instead of keeping it.
constexpr TranslationRow karnovel[] = {
    {"amulet", "大口径步枪", "Rifle"},
    {"AMULET_LEVEL_1_DESCRIPTION", "使用大口径步枪射击", "Attack using rifle"},
    {"AMULET_PROJECTILE_AMOUNT", "子弹数量", "Bullet count"},
    {"AMULET_ATTACK_SPEED", "射击速度", "Firing speed"},
    {"AMULET_DAMAGE", "子弹伤害", "Bullet Damage"},
    {"AMULET_PENETRATION", "子弹穿透", "Bullet penetration"},
};

// These rows give no English, so their third field is an empty view. For a key that the common
// rows hold, that removes the English row: with this edition and English chosen, looking up
// "max_hp" finds nothing and t returns "max_hp" itself, while "max_hp_description" still gives its
// common text. For a new key such as "TEMBREL" the empty field simply adds no English row. In
// Chinese, the first three rows replace common texts and the rest are added after them.
constexpr TranslationRow tembrel[] = {
    {"attack_speed", "法器攻击速度"},
    {"attack_speed_description", "Tembrel攻击速度+{0}%"},
    {"max_hp", "佛祖最大生命"},
    {"tembrel_fragment", "Tembrel碎片"},
    {"dabeizhou_fragment", "大悲咒碎片"},
    {"TEMBREL", "Tembrel"},
    {"TEMBREL_LEVEL_1_DESCRIPTION", "佛教法器之一"},
    {"TEMBREL_LEVEL_2_DESCRIPTION", "攻击范围+10%"},
    {"TEMBREL_LEVEL_3_DESCRIPTION", "持续时间+10%"},
    {"TEMBREL_LEVEL_4_DESCRIPTION", "攻击范围+10%"},
    {"TEMBREL_LEVEL_5_DESCRIPTION", "持续时间+10%"},
    {"TEMBREL_DESCRIPTION", "佛教法器之一。警戒僧众应昼夜思道，取“鱼日夜不合目”之意"},
    {"DABEIZHOU", "大悲咒"},
    {"DABEIZHOU_LEVEL_1_DESCRIPTION", "攻击持续时间更长"},
    {"DABEIZHOU_LEVEL_2_DESCRIPTION", "持续时间+10%"},
    {"DABEIZHOU_LEVEL_3_DESCRIPTION", "攻击范围+10%"},
    {"DABEIZHOU_LEVEL_4_DESCRIPTION", "持续时间+10%"},
    {"DABEIZHOU_LEVEL_5_DESCRIPTION", "攻击范围+10%"},
    {"DABEIZHOU_DESCRIPTION", "大悲咒是观世音菩萨为利乐一切众生而宣说，其利益功德广如大海而叹莫能尽"},
};

// The two empty texts of "hp_regen_description" are deliberate data: they take the common row out
// of both languages, so a lookup falls back to its default or to the key. The English of
// "move_speed_percent" equals the common one but must be repeated, since leaving it empty would
// remove it. Where a text has a placeholder, the caller supplies the number: "10" turns
// TIMEMODE_MINUTE into "10 Minutes". Other numbers, such as the 10% of
// REFLECT_DAMAGE_LEVEL_1_DESCRIPTION, are written out in both languages, so a change to one has to
// be made in the other too.
constexpr TranslationRow orbelline[] = {
    {"hp_regen", "自我修复", "Repair"},
    {"hp_regen_description", "", ""},
    {"move_speed_percent", "健步如飞", "Movement Speed"},
    {"HP_REGEN_LEVEL_1_DESCRIPTION", "每隔一段时间自动回复生命", "Regenerates HP over time"},
    {"CHOOSE_TIMEMODE", "时间模式选择", "Time Mode"},
    {"TIMEMODE_MINUTE", "{0}分钟", "{0} Minutes"},
    {"CHOOSE_LEVEL", "场景选择", "Choose Level"},
    {"LAVA_RIFT", "熔岩裂谷", "Lava Rift"},
    {"ROTTEN_SWAMP", "腐败沼泽", "Rotten Swamp"},
    {"LOST_FOREST", "迷踪森林", "Lost Forest"},
    {"BLEAK_DESERT", "荒凉沙漠", "Bleak Desert"},
    {"magnet", "磁能感应", "Magnet"},
    {"magnet_description", "增加{0}%经验及道具拾取范围", "Increase Pickup Range {0}%"},
    {"low_enemy_hp_instant_kill", "一击毙命", "Instant Kill"},
    {"LOW_ENEMY_HP_INSTANT_KILL_LEVEL_1_DESCRIPTION", "对生命50%下的敌人有10%机率一击毙命",
     "10% chance to instant kill enemy whose HP is lower than 50%"},
    {"attack_percent", "熟能生巧", "Attack"},
    {"ATTACK_PERCENT_LEVEL_1_DESCRIPTION", "武器增加10%攻击力", "Increase 10% damage"},
    {"attack_percent_on_low_hp", "奋力反抗", "Increase Attack Value on Low HP"},
    {"ATTACK_PERCENT_ON_LOW_HP_LEVEL_1_DESCRIPTION", "血量低于30%后所有攻击力提升15%",
     "Increase 15% attack when HP is lower than 30%"},
    {"increase_max_hp_when_kill_elite", "高光", "Highlight"},
    {"INCREASE_MAX_HP_WHEN_KILL_ELITE_LEVEL_1_DESCRIPTION", "击杀精英boss后可增加血量上限10%",
     "Increase 10% max HP after defeating elite enemy"},
    {"reflect_damage", "悉数奉还", "Reflect Damage"},
    {"REFLECT_DAMAGE_LEVEL_1_DESCRIPTION", "被敌人攻击后返还伤害的10%", "Reflect 10% Damage when hit by enemy"},
    {"bleeding_effect_bullet", "血流不止", "Bleeding"},
    {"BLEEDING_EFFECT_BULLET_LEVEL_1_DESCRIPTION", "敌人被攻击后持续流血2秒，每秒5点伤害",
     "Enemy got bleeding damage for 2s, with 5 damage/s"},
    {"critical_hit_chance", "猛击", "Critical Hit"},
    {"CRITICAL_HIT_CHANCE_LEVEL_1_DESCRIPTION", "暴击机率增加10%", "Increase 10% chance for critical hit"},
    {"money_generator", "存钱罐", "Money Generator"},
    {"MONEY_GENERATOR_LEVEL_1_DESCRIPTION", "每2分钟可以给予100金币", "Increase 100 coins every 2 minutes"},
    {"attack_percent_on_high_hp", "气势如虹", "Increase Attack Value on High HP"},
    {"ATTACK_PERCENT_ON_HIGH_HP_LEVEL_1_DESCRIPTION", "当血量满时所有攻击力增加20%",
     "Increase 20% Attack when HP is greater or equal than 100%"},
    {"guard_armor", "守护坚甲", "Guarder Armor"},
    {"GUARD_ARMOR_LEVEL_1_DESCRIPTION", "2层护盾，每层护盾可减少6点伤害，120秒冷却时间",
     "2 levels of armor, each armor can reduce 6 damage, 120s cooldown time"},
    {"armor_capsule", "速效胶囊", "Armor Capsule"},
    {"ARMOR_CAPSULE_LEVEL_1_DESCRIPTION", "2层护盾，每层护盾可抵挡一次伤害，120秒冷却时间",
     "2 levels of armor, each armor can block damage once, 120s cooldown time"},
    {"last_armor", "最后的守护", "The Last Armor"},
    {"LAST_ARMOR_LEVEL_1_DESCRIPTION", "血量低于20%时，产生1层护盾，每层护盾可抵挡一次伤害，50秒冷却时间",
     "When HP is less than 20%, generate 1 levels of armor, each armor can block damage once, 50s cooldown time"},
    {"bounce_bullet", "弹跳弹", "Bouncing Bullet"},
};

// Levels with the same wording still need a row each, because the level is part of the key. A
// level past the last row has no text: "KEBAB" at level 6 builds KEBAB_LEVEL_6_DESCRIPTION, for
// which t returns that key. None of these keys is in the common rows, so the absent English
// removes nothing.
constexpr TranslationRow crestavel[] = {
    {"KEBAB", "烤串"},
    {"KEBAB_LEVEL_1_DESCRIPTION", "增加收益"},
    {"KEBAB_LEVEL_2_DESCRIPTION", "增加收益"},
    {"KEBAB_LEVEL_3_DESCRIPTION", "增加收益"},
    {"KEBAB_LEVEL_4_DESCRIPTION", "增加收益"},
    {"KEBAB_LEVEL_5_DESCRIPTION", "增加收益"},
    {"LITTLE_CAKE", "小饼"},
    {"LITTLE_CAKE_LEVEL_1_DESCRIPTION", "增加顾客等待时间"},
    {"LITTLE_CAKE_LEVEL_2_DESCRIPTION", "增加顾客等待时间"},
    {"LITTLE_CAKE_LEVEL_3_DESCRIPTION", "增加顾客等待时间"},
    {"LITTLE_CAKE_LEVEL_4_DESCRIPTION", "增加顾客等待时间"},
    {"LITTLE_CAKE_LEVEL_5_DESCRIPTION", "增加顾客等待时间"},
    {"LITTLE_CAKE_LEVEL_6_DESCRIPTION", "增加顾客等待时间"},
    {"SAUCE", "蘸料"},
    {"SAUCE_LEVEL_1_DESCRIPTION", "增加人气和收益"},
    {"SAUCE_LEVEL_2_DESCRIPTION", "增加人气和收益"},
    {"SAUCE_LEVEL_3_DESCRIPTION", "增加人气和收益"},
    {"SAUCE_LEVEL_4_DESCRIPTION", "增加人气和收益"},
    {"SAUCE_LEVEL_5_DESCRIPTION", "增加人气和收益"},
    {"SAUCE_LEVEL_6_DESCRIPTION", "增加人气和收益"},
    {"LITTLE_OVEN", "小烤炉"},
    {"LITTLE_OVEN_LEVEL_1_DESCRIPTION", "大幅增加收益"},
    {"LITTLE_OVEN_LEVEL_2_DESCRIPTION", "大幅增加收益"},
    {"LITTLE_OVEN_LEVEL_3_DESCRIPTION", "大幅增加收益"},
    {"LITTLE_OVEN_LEVEL_4_DESCRIPTION", "大幅增加收益"},
    {"LITTLE_OVEN_LEVEL_5_DESCRIPTION", "大幅增加收益"},
};

// Pairs an edition's identifier with a view of its array; it owns neither.
struct EditionRows {
    std::string_view identifier;
    std::span<const TranslationRow> rows;
};

// A new edition needs its array above and an entry here. Without the entry its rows compile but
// are never laid over the common ones.
constexpr EditionRows editions[] = {
    {Editions::karnovel, karnovel},
    {Editions::tembrel, tembrel},
    {Editions::orbelline, orbelline},
    {Editions::crestavel, crestavel},
};

} // namespace

// The span and the string views in it refer to constants with static lifetime, so a caller may
// keep them for the whole run.
std::span<const TranslationRow> commonTranslations() {
    return common;
}

std::span<const TranslationRow> editionTranslations() {
    // The first entry that isEdition accepts wins, so at most one edition's rows are used; rows of
    // several editions are never combined.
    for (const EditionRows& edition : editions)
        if (isEdition(edition.identifier))
            return edition.rows;
    // An edition that is not listed gets an empty layer, which leaves the common rows as they are.
    return {};
}

} // namespace korvanth
