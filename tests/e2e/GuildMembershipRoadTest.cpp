// Founding and asking to join a guild on main server 99 of the current edition, through the game's own
// buttons: PlayerA (3,000 jewels, stage 100 cleared) taps the world map's guild button, founds "Knights"
// with mark 1 and approval joining, pays the 3,000 jewels and enters the guild area; PlayerB finds
// "Knights" by the search and files a join request, which the server keeps for the master.
#include "DevSql.h"
#include "core/GameOption.h"
#include "e2e/GuildRoadFixture.h"
#include "guild/CreateGuild.h"
#include "guild/GuildList.h"
#include "guild/SearchGuild.h"
#include "guild/WorldMapGuild.h"
#include "core/MainMenu.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"
#include "worldmap/WorldMapUI.h"

namespace {

class GuildMembershipRoad : public GuildRoadFixture {};

TEST_F(GuildMembershipRoad, PlayerAFoundsKnightsAndPlayerBAsksToJoin) {
    wallLimitSeconds = 120;
    LaunchAs("a", "PlayerA");
    ASSERT_EQ(DataManager::settedMainServer, 99);
    ASSERT_TRUE(DataManager::IsAnewVersion());
    const int aNo = user()->GetUserNo();
    data()->UpdateAsset(eAssetType::Jewel, 3000 - data()->GetAssetAmount(eAssetType::Jewel));

    // ---- PlayerA: the guild button, the create button, the form
    GuildList* list = OpenGuildList();
    ASSERT_NE(list, nullptr) << "the guild button opens the guild list";
    ASSERT_TRUE(list->crateButtonContainer->activeSelf());
    Touch(list->createButton);
    CreateGuild* create = Shown<CreateGuild>(eMessageBoxType::CreateGuild);
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return create->iconList.size() == 49; }, 2));
    EXPECT_EQ(create->amount->text(), "3000");
    create->guildNameInput->SetValue("Knights");
    create->guildWelcomeInput->SetValue("Knights of the round table");
    Touch(create->iconList[0]->gameObject()->FindChild("Icon"), "the first mark");
    Touch(create->toggleManual->gameObject(), "approval joining");
    ASSERT_TRUE(create->toggleManual->value());
    ASSERT_FALSE(create->toggleAuto->value());
    Touch(create->buttonFrame);
    // Shown until the guild area's button sound takes it away half a second later.
    ASSERT_TRUE(PlayUntil([] { return CenterToast() == "길드 생성을 완료했습니다."; }, 10, 0.05));
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), 0);
    ASSERT_TRUE(user()->userGuildData.IsJoinedGuild());
    EXPECT_EQ(user()->userGuildData.guildInfo.guildName, "Knights");
    EXPECT_TRUE(user()->userGuildData.IsImMaster());
    const int64_t guildNo = user()->userGuildData.guildInfo.guildNo;
    EXPECT_EQ(Stored("SELECT mark FROM guilds WHERE guildNo = ?1", guildNo), 1);
    EXPECT_EQ(Stored("SELECT joinManual FROM guilds WHERE guildNo = ?1", guildNo), 1);
    EXPECT_EQ(Stored("SELECT masterNo FROM guilds WHERE guildNo = ?1", guildNo), aNo);
    // The list closes after the creation and the world map leads into the guild area.
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 2));
    EXPECT_TRUE(WorldMapGuild::IsShow());
    EXPECT_EQ(WorldMapGuild::CurrentTab(), 0);
    WorldMapGuild::Hide();
    SaveAndWait();

    // ---- PlayerB: the search finds Knights; the join button files the request
    LaunchAs("b", "PlayerB");
    const int bNo = user()->GetUserNo();
    ASSERT_NE(aNo, bNo);
    list = OpenGuildList();
    ASSERT_NE(list, nullptr);
    Touch(list->searchButton);
    SearchGuild* search = Shown<SearchGuild>(eMessageBoxType::SearchGuild);
    ASSERT_NE(search, nullptr);
    search->searchInput->SetValue("Knights");
    Touch(search->button);
    ASSERT_TRUE(PlayUntil([&] { return list->guildData.has_value(); }, 10));
    ASSERT_EQ(list->guildList.size(), 1u);
    GuildListItem* row = list->guildList[0].get();
    EXPECT_EQ(row->title->text(), "Knights Lv.1");
    EXPECT_EQ(row->master->text(), "마스터: PlayerA");
    EXPECT_EQ(row->memberCount->text(), "1/20");
    EXPECT_EQ(row->buttonLabel->text(), "가입 신청");
    Touch(row->button);
    ASSERT_TRUE(PlayUntil([] { return CenterToast() == "길드 가입 신청을 완료했습니다."; }, 10));
    EXPECT_FALSE(user()->userGuildData.IsJoinedGuild()) << "waits for the master";
    EXPECT_TRUE(row->button->isEnabled()) << "the list is usable again";
    EXPECT_EQ(Stored("SELECT guildNo FROM guild_join_requests WHERE userNo = ?1", bNo), guildNo);
}

}  // namespace
