/*
 * Holds the table of guild-master researches and the rules that turn a level into an effect, a
 * cost and a text. The constructor copies the row of its type, picking the column of the chosen
 * main server, and the methods then work from those copies and the current level. The texts go
 * back to the table for their wording.
 */
#include "guild/UserGuildMasterResearchInfo.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "player/DataManager.h"

namespace {

using T = eMasterResearchType;

// One row of the master research table; values with two numbers are main server 1's and the others'.
struct Row {
    const char* icon;
    std::string_view titleKey;
    const char* titleFormat;  // "{0} A" and the like: not localised; null for a plain title
    int maxLevel;
    int open[2];
    // Added to the opening cost for each level already reached: with 200 and 100, the step from
    // level 3 to 4 costs 200 + 3 × 100 = 500 points.
    int step[2];
    float base[2];
    // Added for each level after the first. The fifth row at level 3 gives 1 + 2 × 1 = 3 on main
    // server 1 and 1 + 2 × 0.3 = 1.6 on the others.
    float increase[2];
    int parentLevel;
    std::string_view effectKey;
    // Must suit the size of the step: the row that grows by 0.0001 needs 4 places for a level to
    // show.
    int decimals;
};

const Row& RowOf(T type) {
    static const Row rows[] = {
        {"guild_master1", Locale::Key("골드 창고 확장"), nullptr, 100, {200, 200}, {100, 100}, {5, 3}, {5, 3}, 0,
         Locale::Key("상점 무료 골드 획득량 {0}% 증가"), 1},
        {"guild_master2", Locale::Key("자동화 연구"), "{0} A", 50, {200, 200}, {100, 100}, {1, 1}, {1, 1}, 3,
         Locale::Key("자동 아이템 분해 필요 골드량 {0}% 감소"), 1},
        {"guild_master3", Locale::Key("자동화 연구"), "{0} B", 50, {300, 300}, {200, 200}, {1, 1}, {1, 1}, 3,
         Locale::Key("자동 레벨업 필요 보석량 {0}% 감소"), 1},
        {"guild_master4", Locale::Key("황금 저금통"), nullptr, 100, {500, 500}, {500, 500}, {1, 1}, {0.2f, 0.2f}, 3,
         Locale::Key("스테이지 골드 획득 {0}% 증가"), 1},
        {"guild_master5", Locale::Key("타임 머신"), nullptr, 50, {500, 500}, {500, 500}, {1, 1}, {1, 0.3f}, 3,
         Locale::Key("게임속도 3배속 20분 광고 사용 시 지속 시간 {0}% 증가"), 1},
        {"guild_master6", Locale::Key("매직 찬스"), "{0} A", 100, {500, 500}, {500, 500}, {0.01f, 0.01f}, {0.01f, 0.01f}, 3,
         Locale::Key("B급 아이템 획득 확률 {0}% 증가"), 2},
        {"guild_master7", Locale::Key("매직 찬스"), "{0} B", 100, {1000, 1000}, {1000, 1000}, {0.0001f, 0.0001f},
         {0.0001f, 0.0001f}, 3, Locale::Key("A급 아이템 획득 확률 {0}% 증가"), 4},
        {"guild_master8", Locale::Key("던전 티켓"), nullptr, 2, {2000, 3000}, {2000, 5000}, {1, 1}, {1, 1}, 3,
         Locale::Key("던전 티켓 최대 보유량 +{0} 증가"), 0},
        {"guild_master9", Locale::Key("PvP 티켓"), nullptr, 2, {2000, 3000}, {2000, 5000}, {1, 1}, {1, 1}, 1,
         Locale::Key("PvP 티켓 최대 보유량 +{0} 증가"), 0},
    };
    const int i = static_cast<int>(type);
    // Rows are found by position, so their order has to follow the enum. A type out of range gets
    // the first row.
    return rows[i >= 0 && i < 9 ? i : 0];
}

bool IsTicketCap(T type) { return type == T::DungeonTicketMaxHoldIncrease || type == T::PvPTicketMaxHoldIncrease; }

}  // namespace

UserGuildMasterResearchInfo::UserGuildMasterResearchInfo(eMasterResearchType type, const UserGuildMasterResearchInfo* prerequisite)
    : parent(prerequisite), researchType(type) {
    const Row& row = RowOf(type);
    const int s = DataManager::settedMainServer == 1 ? 0 : 1;
    maxLevel = row.maxLevel;
    needAmountForOpen = row.open[s];
    increaseNeedAmount = row.step[s];
    baseValue = row.base[s];
    increaseValue = row.increase[s];
    parentLevelForResearch = row.parentLevel;
    icon = row.icon;
    title = row.titleFormat ? Format::Str(row.titleFormat, Locale::Text(row.titleKey)) : Locale::Text(row.titleKey);
}

float UserGuildMasterResearchInfo::GetEffectValue() const {
    // Level 0 needs its own answer, because the formula would take one increase off the base.
    if (level == 0) return 0.0f;
    const float v = GetEffectValuePercentage();
    return IsTicketCap(researchType) ? v : v * 0.01f;
}

bool UserGuildMasterResearchInfo::CanOpen() const {
    // The level cap is tested here only for a type with a prerequisite; CanLevelUp tests it for
    // all types.
    return !parent || (parent->level >= parentLevelForResearch && level < maxLevel);
}

std::string UserGuildMasterResearchInfo::GetBasicInfo() const {
    const Row& row = RowOf(researchType);
    // Shows the unscaled figure: a text of 10% goes with an effect value of 0.1.
    return Format::Str(Locale::Text(row.effectKey), ExtensionMethods::ToDecimalPointFormat(GetEffectValuePercentage(), row.decimals));
}

std::string UserGuildMasterResearchInfo::GetInfo() const {
    if (parent && parent->level < parentLevelForResearch)
        return Format::Str("{0}: {1} Lv.{2}", Locale::Text("선행 연구 필요"), parent->title, parentLevelForResearch);
    return GetBasicInfo();
}
