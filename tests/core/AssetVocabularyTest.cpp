// Asset words, sprites and atlases, rank and title words, reward tiers, portraits and the price sign.
#include "KoreanTextFixture.h"
#include "core/AssetVocabulary.h"

using AssetVocabularyTest = KoreanTextFixture;

// Max and the unlisted number 21 expect the fallbacks: empty name and sprite, counting word 개 and
// the UIIcon atlas. An empty sprite does not mark an unknown type, as Item and Cash have a name
// without one.
TEST_F(AssetVocabularyTest, AssetWordsSpritesAndAtlases) {
    struct Case {
        eAssetType asset;
        const char *name, *sprite, *counting;
        eAtlasType atlas;
    };
    using A = eAssetType;
    const Case cases[] = {
        {A::Jewel, "보석", "icon_gem1", "", eAtlasType::UIIcon},
        {A::RebirthPoint, "환생 포인트", "rebirth_point", "점", eAtlasType::UIIcon},
        {A::Max, "", "", "개", eAtlasType::UIIcon},
        {A::Item, "아이템", "", "개", eAtlasType::UIIcon},
        {A::Speed3X, "게임속도 3배속", "speed2x_icon", "시", eAtlasType::UIIcon},
        {A::Cash, "캐쉬", "", "개", eAtlasType::UIIcon},
        {A::GoldBuff, "골드 버프 2배", "x2gold_pvp", "시", eAtlasType::UIIcon},
        {A::IslandTicket, "자원섬 티켓", "island_ticket", "개", eAtlasType::ShopIcon},
        {static_cast<A>(21), "", "", "개", eAtlasType::UIIcon},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetAssetString(c.asset), c.name) << static_cast<int>(c.asset);
        EXPECT_EQ(Util::GetAssetSprite(c.asset), c.sprite) << static_cast<int>(c.asset);
        EXPECT_EQ(Util::GetAssetAmountString(c.asset), c.counting) << static_cast<int>(c.asset);
        EXPECT_EQ(Util::GetAssetAtlas(c.asset), c.atlas) << static_cast<int>(c.asset);
    }
    // The tooltip carries its own [b] markup and a CR LF pair, and both are compared literally.
    // Item has a name but no tooltip, which gives empty text.
    EXPECT_EQ(Util::GetAssetToolTipString(A::RebirthPoint),
              "[b]환생 포인트[/b]\r\n20 스테이지 이상에서 환생 하면 획득할 수 있으며, 영구적으로 영웅을 강화하는데 사용됩니다.");
    EXPECT_EQ(Util::GetAssetToolTipString(A::Item), "");
    EXPECT_EQ(Util::GetIslandTicketSprite(eIslandTicketType::Participant), "island_ticket_x");
}

TEST_F(AssetVocabularyTest, RanksKindsAndRewardTiers) {
    EXPECT_EQ(Util::GetRankIcon(eRankGrade::Bronze2), "1");
    EXPECT_EQ(Util::GetRankIcon(eRankGrade::Challenger), "10");
    EXPECT_EQ(Util::GetRankName(eRankGrade::Diamond), "다이아몬드");
    EXPECT_EQ(Util::GetPvPName(ePvPType::TotalServerPvP), "통합 서버 PvP");
    EXPECT_EQ(Util::GetPvPName(ePvPType::Max), "");
    EXPECT_EQ(Util::GetGuildBattleName(eGuildBattleType::Normal), "길드 경험치");
    EXPECT_EQ(Util::GetStageModeTitle(eStageMode::Hellfire), "나락");

    // These three are read in the fixture's starting language, so they must stay above
    // UseLanguage(2).
    EXPECT_EQ(Util::GetRankInfoName(22), "위");
    EXPECT_EQ(Util::GetGuildBattleRewardTierString(10), "101위~");
    EXPECT_EQ(Util::GetPvPRewardTierString(3), "4~\r\n20위");
    UseLanguage(2);
    struct Rank {
        int ranking;
        const char* word;
    };
    // The whole number picks the suffix, not its last digit: 21 and 22 take th, as 11 does. The
    // first element names Rank so that the loop can deduce the list's type.
    for (const Rank& r : {Rank{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {21, "th"}, {22, "th"}})
        EXPECT_EQ(Util::GetRankInfoName(r.ranking), r.word) << r.ranking;
    struct Tier {
        int tier;
        const char *pvp, *guild;
    };
    // Tiers run from 1 to 10; 0 and 11 give empty text. The bounds differ between the two: tier 3
    // ends at 20 for PvP and at 8 for guild battles.
    const Tier tiers[] = {{1, "1st", "1st"},           {2, "2~\r\n3rd", "2~\r\n3rd"}, {3, "4~\r\n20th", "4~\r\n8th"},
                          {9, "1501~\r\n2000th", "71~\r\n100th"}, {10, "2001th~", "101th~"}, {11, "", ""}, {0, "", ""}};
    for (const Tier& t : tiers) {
        EXPECT_EQ(Util::GetPvPRewardTierString(t.tier), t.pvp) << t.tier;
        EXPECT_EQ(Util::GetGuildBattleRewardTierString(t.tier), t.guild) << t.tier;
    }
}

TEST_F(AssetVocabularyTest, PortraitsPricesAndColours) {
    // The index is padded to two digits: 9 becomes 09 and 10 stays. The portrait name for 5 is
    // padded the same way.
    EXPECT_EQ(Util::GetPortraitIndex(10), "10");
    EXPECT_EQ(Util::GetPortraitIndex(9), "09");
    EXPECT_EQ(Util::GetPortraitIndex(0), "00");
    EXPECT_EQ(Util::GetPortrait(5), "m_05");
    EXPECT_EQ(Util::GetGuildIcon(12), "Kh_guildCastle_Icon_12");
    struct Price {
        int option;
        const char* unit;
    };
    // GetPriceUnit takes no argument and follows the language option set just before it.
    for (const Price& p : {Price{1, "원"}, {3, "¥"}, {5, "€"}, {17, "€"}, {13, "$"}, {2, "$"}}) {
        UseLanguage(p.option);
        EXPECT_EQ(Util::GetPriceUnit(), p.unit) << p.option;
    }
    EXPECT_EQ(Util::GetOS(), eSystemOS::Android);
    // Channels are divided by 255, so 51 becomes 0.2. Alpha is 1 when left out, and 128 gives
    // about 0.502.
    EXPECT_EQ(Util::ToColor(255, 0, 51), engine::Color(1.0f, 0.0f, 51.0f / 255.0f, 1.0f));
    EXPECT_EQ(Util::ToColor(0, 0, 0, 128).a, 128.0f / 255.0f);
}
