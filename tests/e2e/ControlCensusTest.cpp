// The census of a new account's game: the main screen, every main-menu tab and the windows a player opens
// from them, the top menu, its right menu and the settings, each by its own control, and on each every
// active, enabled control touched at its middle through the UI camera (the sweep's fixture). It fails
// listing each control that the touch does not reach or that runs nothing, and prints every screen's count.
#include "e2e/ControlSweepFixture.h"

namespace {

class ControlCensus : public ControlSweep {};

TEST_F(ControlCensus, EveryEnabledControlOfANewAccountsGameTakesATouchAtItsMiddle) {
    LaunchToGame();
    const std::vector<ScreenRow> screens = {
        MainScreen(),
        Tab("world map tab", eMainManu::WorldMap),
        Tab("hero tab", eMainManu::Hero),
        Tab("quest tab", eMainManu::Quest),
        Tab("bag tab", eMainManu::Inventory),
        Tab("artifact tab", eMainManu::Artifact),
        Tab("battle tab", eMainManu::PvP),
        Tab("store tab", eMainManu::Store),
        SubTab("battle tab, dungeons", eMainManu::PvP, "UI Root/PvPUI/Main/Top/Tab1"),
        SubTab("battle tab, PvP", eMainManu::PvP, "UI Root/PvPUI/Main/Top/Tab2"),
        SubTab("battle tab, raid", eMainManu::PvP, "UI Root/PvPUI/Main/Top/Tab3"),
        FromTab("battle log", eMainManu::PvP, "UI Root/PvPUI/Main/Top/BattleLog"),
        FromTab("PvP rewards", eMainManu::PvP, "UI Root/PvPUI/Main/Top/PvPReward"),
        FromTab("PvP ranking", eMainManu::PvP, "UI Root/PvPUI/Main/Top/PvPRanking"),
        SubTab("store tab, cash", eMainManu::Store, "UI Root/StoreUI/Main/Tabs/Tab5"),
        HeroInfo(),
        Window("mission", [] {
            MissionManager::SetCompleteCurrentMission(false);  // the bar opens the window once it can be claimed
            EXPECT_EQ(Finger::Tap("UI Root/MissionManager/Main/Content/Frame"), eTouchOutcome::Reached);
        }),
        TopMenu("mail box", "MailIcon"),
        TopMenu("settings", "SettingIcon"),
        TopMenu("achievements", "ArchivementIcon"),
        TopMenu("profile", "UserInfo"),
        RightMenu("ranking", "Ranking"),
        RightMenu("guild ranking", "GuildRanking"),
        RightMenu("hero list", "AllHero"),
        RightMenu("equipment list", "AllEquipment"),
        RightMenu("guide", "Guide"),
        RightMenu("server transfer", "ServerTransfer"),
        FromSettings("notice", "Notice"),
        FromSettings("performance settings", "Performance"),
        FromSettings("game settings", "SettingGame"),
        FromSettings("sound settings", "Sound"),
        FromSettings("contact", "Contact"),
        FromSettings("account settings", "Account"),
        FromSettings("language settings", "Language"),
        FromSettings("coupon", "Coupon"),
        MapWindow("guild list", "GuildList"),
        MapWindow("alchemist camp", "AlchemistShop"),
        MapWindow("smithy", "Forge"),
        MapWindow("special market", "SpecialMarket"),
        HeroEquipment(),
    };
    report = true;
    SweepAll(screens);
}

}  // namespace
