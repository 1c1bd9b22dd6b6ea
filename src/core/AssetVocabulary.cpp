/*
 * Turns enum values and small numbers into display words, sprite names and atlases, mostly through
 * switches, and keeps no state of its own. An icon takes three steps: GetAssetSprite names the
 * sprite, GetAssetAtlas names the atlas kind, and GetAtlas turns that kind into an atlas object.
 * The reward tier texts combine a table of ranking ranges with a ranking word that depends on the
 * language. A value without a case falls to a default that is often an empty text, so a new enum
 * value needs its own case in the functions that should know it.
 */
#include "core/AssetVocabulary.h"

#include <string_view>

#include "core/Format.h"
#include "core/Locale.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "widgets/Atlas.h"

namespace Util {
namespace {

// Each row holds the first and last ranking of a tier, row 0 being tier 1, and the rows join
// without gaps: tier 4 covers 21 to 50, tier 5 starts at 51. The closing 0 means there is no upper
// end.
constexpr int32_t kPvPTiers[10][2] = {{1, 1},      {2, 3},       {4, 20},       {21, 50},      {51, 200},
                                      {201, 500},  {501, 1000},  {1001, 1500},  {1501, 2000},  {2001, 0}};
// Laid out like kPvPTiers. TierString takes a reference to exactly ten rows of two, so both tables
// must keep that shape.
constexpr int32_t kGuildTiers[10][2] = {{1, 1},   {2, 3},   {4, 8},   {9, 15},   {16, 25},
                                        {26, 35}, {36, 50}, {51, 70}, {71, 100}, {101, 0}};

// The ranking word of a reward tier: "위" in multibyte languages, else that of ranking 1, 3 or 4.
std::string TierWord(int32_t tier) {
    // Outside multibyte languages tier 2 takes the word of ranking 3 because its range ends there,
    // and tiers from 3 up take "th".
    if (DataManager::IsMultibyteLanguage()) return Locale::Text("위");
    return GetRankInfoName(tier == 1 ? 1 : (tier == 2 ? 3 : 4));
}

// Tiers count from 1, so the range check must come before row tier - 1 is read; outside 1 to 10
// the text is empty. With the PvP table and English endings, tier 1 reads "1st" and tier 4 reads
// "21~", a line break, then "50th".
std::string TierString(const int32_t (&tiers)[10][2], int32_t tier) {
    if (tier < 1 || tier > 10) return "";
    const std::string word = TierWord(tier);
    const int32_t low = tiers[tier - 1][0];
    const int32_t high = tiers[tier - 1][1];
    if (tier == 1) return Format::Str("{0}{1}", low, word);
    // The last tier has no upper end, so it shows its lower one followed by "~" and leaves out the
    // 0 from the table.
    if (tier == 10) return Format::Str("{0}{1}~", low, word);
    return Format::Str("{0}~\r\n{1}{2}", low, high, word);
}

}  // namespace

// Speed and Speed3X have separate words here although GetAssetSprite gives both the same icon.
// GetAssetToolTipString uses this word as its heading.
std::string GetAssetString(eAssetType asset) {
    switch (asset) {
        case eAssetType::Jewel: return Locale::Text("보석");
        case eAssetType::Gold: return Locale::Text("골드");
        case eAssetType::Silver: return Locale::Text("실버");
        case eAssetType::RebirthPoint: return Locale::Text("환생 포인트");
        case eAssetType::DungeonTicket: return Locale::Text("던전 티켓");
        case eAssetType::PvPTicket: return Locale::Text("PvP 티켓");
        case eAssetType::HonorPoint: return Locale::Text("명예 점수");
        case eAssetType::ResetTicket: return Locale::Text("월드맵던전 리셋 티켓");
        case eAssetType::Item: return Locale::Text("아이템");
        case eAssetType::Speed: return Locale::Text("게임속도 2배속");
        case eAssetType::Speed3X: return Locale::Text("게임속도 3배속");
        case eAssetType::Cash: return Locale::Text("캐쉬");
        case eAssetType::GoldBuff: return Locale::Text("골드 버프 2배");
        case eAssetType::IslandShield: return Locale::Text("자원섬 쉴드");
        case eAssetType::IslandTicket: return Locale::Text("자원섬 티켓");
        case eAssetType::IslandParticipantCancelTicket: return Locale::Text("자원섬 점령전 참여 취소 티켓");
        default: return "";
    }
}

// The name belongs to the atlas that GetAssetAtlas picks for the same asset, so the two functions
// must change together. Item and Cash have words but no sprite name here and give an empty text.
std::string GetAssetSprite(eAssetType asset) {
    switch (asset) {
        case eAssetType::Jewel: return "icon_gem1";
        case eAssetType::Gold: return "icon_gold1";
        case eAssetType::Silver: return "icon_silver";
        case eAssetType::RebirthPoint: return "rebirth_point";
        case eAssetType::DungeonTicket: return "dungeon_ticket";
        case eAssetType::PvPTicket: return "pvp_ticket";
        case eAssetType::HonorPoint: return "honor";
        case eAssetType::ResetTicket: return "reset_ticket";
        case eAssetType::Speed:
        case eAssetType::Speed3X: return "speed2x_icon";
        case eAssetType::GoldBuff: return "x2gold_pvp";
        case eAssetType::IslandShield: return "shield_time";
        case eAssetType::IslandTicket: return "island_ticket";
        case eAssetType::IslandParticipantCancelTicket: return "island_ticket_x";
        default: return "";
    }
}

widgets::Atlas* GetAtlas(eAtlasType atlas) {
    const UIManager* overlay = UIManager::Instance();
    widgets::Atlas* held = nullptr;
    switch (atlas) {
        case eAtlasType::UIIcon: held = overlay->uiIcon; break;
        case eAtlasType::ShopIcon: held = overlay->shopIcon; break;
        case eAtlasType::SpellIcon1: held = overlay->spellIcon1; break;
        case eAtlasType::SpellIcon2: held = overlay->spellIcon2; break;
        case eAtlasType::Island: held = overlay->islandIcon; break;
        case eAtlasType::ItemIcon: held = overlay->itemIcon; break;
        // Returning at once keeps None and unknown values away from the lookup by name below.
        default: return nullptr;
    }
    // The lookup uses the enum member's name, so renaming a member of eAtlasType also changes
    // which atlas is searched for.
    return held ? held : widgets::Atlas::Get(std::string(codec::EnumName(atlas)));
}

// The three island assets take their sprites from ShopIcon, not from the Island atlas. Every other
// value gives UIIcon, including assets for which GetAssetSprite has no name.
eAtlasType GetAssetAtlas(eAssetType asset) {
    switch (asset) {
        case eAssetType::IslandShield:
        case eAssetType::IslandTicket:
        case eAssetType::IslandParticipantCancelTicket: return eAtlasType::ShopIcon;
        default: return eAtlasType::UIIcon;
    }
}

// Gives the unit written with an amount: none for the three currencies, "점" for points, "시" for
// the speed, buff and shield goods, "개" for the rest. Unlike its neighbours, the default is a real
// word, so an unlisted asset is counted in pieces.
std::string GetAssetAmountString(eAssetType asset) {
    switch (asset) {
        case eAssetType::Jewel:
        case eAssetType::Gold:
        case eAssetType::Silver: return "";
        case eAssetType::RebirthPoint:
        case eAssetType::HonorPoint: return Locale::Text("점");
        case eAssetType::Speed:
        case eAssetType::Speed3X:
        case eAssetType::GoldBuff:
        case eAssetType::IslandShield: return Locale::Text("시");
        default: return Locale::Text("개");
    }
}

// Joins a bold heading, a line break and the description. An asset without a description leaves
// through the default with an empty text, so a heading is never shown alone.
std::string GetAssetToolTipString(eAssetType asset) {
    std::string description;
    switch (asset) {
        case eAssetType::Jewel: description = Locale::Text("상점에서 구입하거나 업적, PvP등을 통해 보상으로 받을 수 있습니다."); break;
        case eAssetType::Gold: description = Locale::Text("상점에서 구입하거나 업적, PvP등을 통해 받을 수 있습니다."); break;
        case eAssetType::Silver:
            description = Locale::Text("상점에서 구입하거나 퀘스트를 통해 받을 수 있으며, 영웅 레벨업에만 사용됩니다. 그리고 환생하면 보유량이 리셋됩니다.");
            break;
        case eAssetType::RebirthPoint:
            // The text is translated while it still holds {0}, and the stage number 20 goes in
            // afterwards; formatting first would change the text that Locale::Text is given.
            description = Format::Str(Locale::Text("{0} 스테이지 이상에서 환생 하면 획득할 수 있으며, 영구적으로 영웅을 강화하는데 사용됩니다."), 20);
            break;
        case eAssetType::DungeonTicket:
        case eAssetType::PvPTicket: description = Locale::Text("최대 보유량 까지 30분 마다 자동으로 생성됩니다."); break;
        case eAssetType::HonorPoint: description = Locale::Text("PvP를 통해 획득할 수 있으며, 게임내 고급 아이템을 구입에 사용됩니다."); break;
        case eAssetType::ResetTicket: description = Locale::Text("이미 클리어한 월드맵 던전을 초기화할때 사용됩니다."); break;
        default: return "";
    }
    return Format::Str("[b]{0}[/b]\r\n{1}", GetAssetString(asset), description);
}

// These are the same sprite names that GetAssetSprite gives for IslandTicket and
// IslandParticipantCancelTicket, which GetAssetAtlas places in ShopIcon.
std::string GetIslandTicketSprite(eIslandTicketType ticketType) {
    switch (ticketType) {
        case eIslandTicketType::Battle: return "island_ticket";
        case eIslandTicketType::Participant: return "island_ticket_x";
        default: return "";
    }
}

// The icon name is the grade's numeric value plus one, so value 0 gives "1". Reordering eRankGrade
// would change the icons without any compile error.
std::string GetRankIcon(eRankGrade rank) { return std::to_string(static_cast<int>(rank) + 1); }

std::string GetRankName(eRankGrade rank) {
    switch (rank) {
        case eRankGrade::Bronze2: return Locale::Text("브론즈2");
        case eRankGrade::Bronze1: return Locale::Text("브론즈1");
        case eRankGrade::Silver2: return Locale::Text("실버2");
        case eRankGrade::Silver1: return Locale::Text("실버1");
        case eRankGrade::Gold2: return Locale::Text("골드2");
        case eRankGrade::Gold1: return Locale::Text("골드1");
        case eRankGrade::Platinum: return Locale::Text("플래티넘");
        case eRankGrade::Diamond: return Locale::Text("다이아몬드");
        case eRankGrade::Master: return Locale::Text("마스터");
        case eRankGrade::Challenger: return Locale::Text("챌린저");
        default: return "";
    }
}

std::string GetPvPName(ePvPType pvpType) {
    switch (pvpType) {
        case ePvPType::Normal: return Locale::Text("일반 PvP");
        case ePvPType::Season: return Locale::Text("시즌 PvP");
        case ePvPType::BeginnerDaily: return Locale::Text("일일 초보자 PvP");
        case ePvPType::ExpertDaily: return Locale::Text("일일 숙련자 PvP");
        case ePvPType::IntermediateDaily: return Locale::Text("일일 중수 PvP");
        case ePvPType::TotalServerPvP: return Locale::Text("통합 서버 PvP");
        case ePvPType::MasterDaily: return Locale::Text("일일 마스터 PvP");
        case ePvPType::ProDaily: return Locale::Text("일일 프로 PvP");
        default: return "";
    }
}

std::string GetGuildBattleName(eGuildBattleType battleType) {
    switch (battleType) {
        // Member names and words differ here: Normal reads as guild experience, while
        // GuildExperience below reads as weekly guild experience.
        case eGuildBattleType::Normal: return Locale::Text("길드 경험치");
        case eGuildBattleType::RepresentativeHero: return Locale::Text("대표 영웅전");
        case eGuildBattleType::Elite: return Locale::Text("길드 엘리트전");
        case eGuildBattleType::GuildExperience: return Locale::Text("주간 길드 경험치");
        default: return "";
    }
}

// Multibyte languages leave early with one word for every ranking; the English endings are
// returned without passing through Locale::Text.
std::string GetRankInfoName(int32_t ranking) {
    if (DataManager::IsMultibyteLanguage()) return Locale::Text("위");
    switch (ranking) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

std::string GetPvPRewardTierString(int32_t tier) { return TierString(kPvPTiers, tier); }
std::string GetGuildBattleRewardTierString(int32_t tier) { return TierString(kGuildTiers, tier); }

std::string GetStageModeTitle(eStageMode stageMode) {
    switch (stageMode) {
        case eStageMode::Forest: return Locale::Text("풍요의 숲");
        case eStageMode::IceKingdom: return Locale::Text("얼음 왕국");
        case eStageMode::Hellfire: return Locale::Text("나락");
        default: return "";
    }
}

// Pads to two digits for the sprite names built by GetPortrait and GetGuildIcon: 7 gives "07", 12
// gives "12". Expects an index of 0 or more.
std::string GetPortraitIndex(int32_t index) {
    if (index > 9) return std::to_string(index);
    std::string text = "0";
    return text += std::to_string(index);
}

std::string GetPortrait(int32_t index) { return Format::Str("m_{0}", GetPortraitIndex(index)); }
std::string GetGuildIcon(int32_t index) { return Format::Str("Kh_guildCastle_Icon_{0}", GetPortraitIndex(index)); }

// Gives only the sign, chosen by language and not by the store's currency; a language without a
// case gets "$".
std::string GetPriceUnit() {
    switch (Locale::GetCurrentSupportLanguage()) {
        case eSupportLanguage::Korean: return "원";
        case eSupportLanguage::Japanese:
        case eSupportLanguage::ChineseSimplified: return "¥";
        case eSupportLanguage::German:
        case eSupportLanguage::Dutch: return "€";
        default: return "$";
    }
}

// A constant, not a query of the device, so callers that branch on it take the Android path
// wherever they run.
eSystemOS GetOS() { return eSystemOS::Android; }

// Maps channels of 0 to 255 onto 0 to 1 with full opacity: 51 becomes 0.2. Values outside that
// range are not clamped here.
engine::Color ToColor(int32_t r, int32_t g, int32_t b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

engine::Color ToColor(int32_t r, int32_t g, int32_t b, int32_t a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace Util
