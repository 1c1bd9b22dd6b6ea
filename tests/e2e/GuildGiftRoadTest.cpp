// A guild gift on main server 99 through the game's own buttons: PlayerB founds "Knights" (unranked in the
// overlay's guild ranking) and PlayerA joins;
// PlayerA opens the gift window from the guild hub's info tab, picks "보석 1" (1,100 jewels), ticks PlayerB
// and buys it on the stand-in store: each gets 550, PlayerA's "선물(PlayerA)" mail at once and PlayerB's
// from the server by the heartbeat.
#include <algorithm>

#include "e2e/GuildRoadFixture.h"
#include "guild/CreateGuild.h"
#include "guild/GuildGift.h"
#include "guild/GuildGiftItem.h"
#include "guild/GuildGiftMemberListItem.h"
#include "guild/GuildGiftOutbox.h"
#include "guild/GuildList.h"
#include "guild/GuildMenuInfo.h"
#include "guild/SearchGuild.h"
#include "guild/WorldMapGuild.h"
#include "guild/battle/GuildRanking.h"
#include "guild/battle/GuildRankingItem.h"
#include "store/purchase/PurchaseConfirm.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace {

class GuildGiftRoad : public GuildRoadFixture {
protected:
    // A launch of that device, past its guild record's first reply.
    void LaunchAs(const std::string& who, const std::string& nickname) {
        GuildRoadFixture::LaunchAs(who, nickname);
        AwaitGuildRecord();
    }
    static int MailedJewels(const std::string& title) {
        int total = 0;
        for (const MailInfo& m : user()->mailData.mailList)
            if (m.title == title)
                for (const AssetInfoClass& a : m.assetList) total += a.assetType == eAssetType::Jewel ? a.amount : 0;
        return total;
    }
};

TEST_F(GuildGiftRoad, BoughtForOneOtherMemberEachGetsHalf) {
    wallLimitSeconds = 120;
    // ---- PlayerB founds Knights, joined at once
    LaunchAs("b", "PlayerB");
    const int bNo = user()->GetUserNo();
    data()->UpdateAsset(eAssetType::Jewel, 3000 - data()->GetAssetAmount(eAssetType::Jewel));
    GuildList* list = OpenGuildList();
    ASSERT_NE(list, nullptr);
    // The guild windows are not laid out yet (their controls share their window's middle): their handlers
    // run directly; only the top menu's controls are touched.
    Touch(list->createButton);
    CreateGuild* create = Shown<CreateGuild>(eMessageBoxType::CreateGuild);
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return create->iconList.size() == 49; }, 2));
    create->guildNameInput->SetValue("Knights");
    create->guildWelcomeInput->SetValue("Knights of the round table");
    Touch(create->iconList[0]->gameObject()->FindChild("Icon"), "the first mark");
    Touch(create->buttonFrame);
    ASSERT_TRUE(PlayUntil([] { return CenterToast() == "길드 생성을 완료했습니다."; }, 10, 0.05));
    WorldMapGuild::Hide();
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 5));

    // The overlay's guild ranking of the guild experience kind: no guild has fought, so nobody is ranked.
    TouchTopMenu("GuildRanking");
    GuildRanking* ranking = Shown<GuildRanking>(eMessageBoxType::GuildRanking);
    ASSERT_NE(ranking, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return !ranking->requested; }, 10));
    std::vector<std::string> names;
    for (engine::GameObject* row : ranking->panel.GridObject()->children())
        if (const auto* r = row->GetComponent<GuildRankingItem>(); r && !row->IsBeingDestroyed())
            names.push_back(r->guildName->text() + (r->isMine ? " (mine)" : ""));
    EXPECT_EQ(names, std::vector<std::string>{});
    EXPECT_EQ(ranking->info->text(), "랭킹 데이터가 없습니다.");
    EXPECT_EQ(ranking->rankingData.myGuildRanking.guildName, "Knights");
    EXPECT_EQ(ranking->rankingData.myGuildRanking.ranking, 9999) << "unranked: no top row";
    EXPECT_EQ(ranking->pvpTypeLabel->text(), "길드 경험치");
    MessageBoxManager::Instance()->CloseAll();

    // ---- PlayerA joins
    LaunchAs("a", "PlayerA");
    list = OpenGuildList();
    ASSERT_NE(list, nullptr);
    Touch(list->searchButton);
    SearchGuild* search = Shown<SearchGuild>(eMessageBoxType::SearchGuild);
    ASSERT_NE(search, nullptr);
    search->searchInput->SetValue("Knights");
    Touch(search->button);
    ASSERT_TRUE(PlayUntil([&] { return list->guildData.has_value() && list->guildList.size() == 1; }, 10));
    Touch(list->guildList[0]->button);
    ASSERT_TRUE(PlayUntil([] { return user()->userGuildData.guildInfo.guildMemerList.size() == 2; }, 10));
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 5));

    // ---- PlayerA: the info tab's gift button, "보석 1", PlayerB ticked
    TapWorldMapGuildButton();
    ASSERT_TRUE(WorldMapGuild::IsShow());
    Touch(WorldMapGuild::Live()->tabButton[1]);
    engine::GameObject* giftButton = WorldMapGuild::Live()->guildMenuInfo->gameObject()->FindChild("Gift");
    ASSERT_NE(giftButton, nullptr);
    Touch(giftButton, "gift");
    GuildGift* gift = Shown<GuildGift>(eMessageBoxType::GuildGift);
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return gift->giftList.size() == 4; }, 2));
    EXPECT_EQ(gift->giftList[0]->title->text(), "보석 1");
    Touch(gift->giftList[0]->gameObject()->FindChild("Button"), "the first package");
    ASSERT_TRUE(PlayUntil([&] { return gift->memberList.size() == 2; }, 2));
    GuildGiftMemberListItem* other = gift->memberList[1].get();
    ASSERT_EQ(other->GetUserNo(), bNo);
    if (!other->IsSelected()) Touch(other->toggleButton);
    EXPECT_EQ(gift->memberList[0]->GetAmount(), 550);
    EXPECT_EQ(other->GetAmount(), 550);

    // ---- bought on the stand-in store
    Touch(widgets::Finger::Find("UI Root/MessageBoxManager/GuildGift/Body/Content1/ButtonBilling"), "buy");
    PurchaseConfirm* confirm = Shown<PurchaseConfirm>(eMessageBoxType::PurchaseConfirm);
    ASSERT_NE(confirm, nullptr);
    Touch(confirm->button[0]);
    ASSERT_TRUE(PlayUntil([] { return MailedJewels("선물(PlayerA)") == 550; }, 15)) << log;
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 10))
        << "the window closes with the gift's reply";
    EXPECT_TRUE(GuildGiftOutbox::Instance()->GetPending().empty()) << "the server confirmed the gift";
    EXPECT_EQ(server.Count(static_cast<int>(eServerAPIType::SendGuildGift)), 1);
    SaveAndWait();

    // ---- PlayerB's share by the heartbeat
    LaunchAs("b", "PlayerB");
    ASSERT_TRUE(PlayUntil([] { return MailedJewels("PlayerA") == 550; }, 60)) << log;
}

}  // namespace
