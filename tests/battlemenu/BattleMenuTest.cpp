// The battle menu as the main menu's PvP tab: the tab it opens on, its ticket counter and the dungeon ticket
// purchase.
#include "battlemenu/PvPUI.h"
#include "core/MainMenu.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/NeedAssetQuestion.h"
#include "ui/ToolTip.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

using A = eAssetType;

// The menu is built without the UI root and its camera, so these cases try the menu's rules through its
// handlers; the plus and the question's OK are touched on a loaded game in
// BattleMenuSideRoad.TheDungeonTabsPlusBuysTheMissingTicketsByTouch.
class BattleMenuTest : public HudTest {
protected:
    // The templates are registered before PvPUI::Create. The caps set last, 8 dungeon tickets and
    // 10 PvP tickets, are the right-hand numbers of the counter texts below, so changing one means
    // changing texts such as "5/8" and the prices, which follow from the room left.
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        menu = PvPUI::Create(engine::GameObject::Create("UIRoot"));
        menu->Init();
        MainMenu::Instance()->Init();
        user->userSaveData.maxDungeonTicketCount = 8;
        user->userSaveData.maxPvPTicketCount = 10;
    }
    // UpdateAsset takes a change, not a total, so the difference to the wanted amount is passed:
    // from 5 held to 8 it adds 3, from 8 to 2 it adds -6. It does not touch the menu, so a test
    // that reads the counter calls ShowTab afterwards.
    void SetHeld(A asset, int64_t amount) { data->UpdateAsset(asset, amount - data->GetAssetAmount(asset)); }
    // The server key is part of the setting's name, so the remembered tab belongs to one server.
    // It has to match the key the menu itself writes, or the stored tab checks below would read
    // their default of -1.
    static std::string TabKey() { return Util::GetServerKey() + "PvPTabIndex"; }
    bool BuyShown() const { return menu->dungeonTicketPlusContainer->activeSelf(); }
    std::string Counter() const { return menu->ticketCount->text(); }
    // A popup object may still exist after its box was closed, so an inactive one counts as no
    // question. Callers get null in both cases and must check before using the result.
    NeedAssetQuestion* Question() const {
        engine::GameObject* go = MessageBoxManager::Instance()->GetPopupObject(eMessageBoxType::NeedAssetQuestion);
        return go && go->activeSelf() ? go->GetComponent<NeedAssetQuestion>() : nullptr;
    }

    PvPUI* menu = nullptr;
};

TEST_F(BattleMenuTest, TheMainMenuOpensTheMenuOnTheStoredTab) {
    // The tab is stored before the click because opening the menu is what reads it.
    engine::Settings::SetInt(TabKey(), 1);
    MainMenu::Instance()->OnClick_PvP();
    EXPECT_TRUE(menu->main->activeSelf());
    EXPECT_EQ(menu->currentTabIndex, 1);
    EXPECT_TRUE(menu->tabContent[1]->activeSelf());
    EXPECT_FALSE(menu->tabContent[0]->activeSelf());
    EXPECT_EQ(menu->tabSprite[1]->spriteName(), "tab_on");
    EXPECT_EQ(menu->tabSprite[0]->spriteName(), "tab_off");

    // Changing the tab stores it at once, without waiting for the menu to close.
    menu->OnClick_Tab(2);
    EXPECT_EQ(engine::Settings::GetInt(TabKey(), -1), 2);
    // Picking another entry of the main menu hides this menu.
    MainMenu::Instance()->OnClick_Hero();
    EXPECT_FALSE(menu->main->activeSelf());
}

// Tab 3 needs a guild. Without one the menu falls back to tab 0 and also overwrites the stored 3,
// so a later opening does not try the guild tab again.
TEST_F(BattleMenuTest, TheGuildTabReadsAsTheDungeonTabOutsideAGuild) {
    engine::Settings::SetInt(TabKey(), 3);
    menu->Show(false);
    EXPECT_EQ(menu->currentTabIndex, 0);
    EXPECT_EQ(engine::Settings::GetInt(TabKey(), -1), 0);
    EXPECT_FALSE(menu->tabButton[3]->isEnabled());

    user->userGuildData.guildInfo.guildNo = 77;
    // The first Show rewrote the setting to 0, so 3 has to be stored again before the guild
    // member's case means anything.
    engine::Settings::SetInt(TabKey(), 3);
    menu->Show(false);
    EXPECT_EQ(menu->currentTabIndex, 3);
    EXPECT_TRUE(menu->tabButton[3]->isEnabled());
}

TEST_F(BattleMenuTest, TheCounterShowsTheTabsTicketsAndTheBuyButtonOnlyOnDungeonTabs) {
    SetHeld(A::DungeonTicket, 5);
    SetHeld(A::PvPTicket, 4);
    menu->ShowTab(0);
    EXPECT_EQ(Counter(), "5/8");
    EXPECT_TRUE(BuyShown());
    menu->ShowTab(1);
    EXPECT_EQ(Counter(), "4/10");
    EXPECT_FALSE(BuyShown()) << "PvP tickets are not bought here";
    // Tabs 0 and 2 spend the same dungeon tickets, so both show 5/8 and offer the purchase.
    menu->ShowTab(2);
    EXPECT_EQ(Counter(), "5/8");
    EXPECT_TRUE(BuyShown());

    // At 8 of 8 there is no room to fill. The button hides, and the handler called directly must
    // refuse as well.
    SetHeld(A::DungeonTicket, 8);
    menu->ShowTab(0);
    EXPECT_FALSE(BuyShown());
    menu->OnClick_PurchaseDungeonTicket();
    EXPECT_EQ(Question(), nullptr) << "a full counter asks nothing";

    // The held amount drops to 2, yet the text stays at the 8/8 written by ShowTab(0) above. Had
    // tab 3 refreshed the counter, it would read 2/8.
    SetHeld(A::DungeonTicket, 2);
    menu->ShowTab(3);
    EXPECT_EQ(Counter(), "8/8") << "the guild tab leaves the counter as it was";
}

// The tooltip follows the tab shown when the icon is tapped: the same button names dungeon tickets
// on tab 0 and PvP tickets on tab 1.
TEST_F(BattleMenuTest, ATapOnTheTicketIconTellsTheHeldAndTheCap) {
    SetHeld(A::DungeonTicket, 5);
    SetHeld(A::PvPTicket, 4);
    menu->ShowTab(0);
    menu->ticketButton->OnClick();
    // The tooltip is read after a short run of the engine, not straight after the tap.
    engine::Engine::RunSeconds(0.2);
    ASSERT_TRUE(ToolTip::shown);
    EXPECT_EQ(ToolTip::Instance()->text->text(), "[FFEBABFF]던전 티켓[-]\r\n보유량: 5/8");
    menu->ShowTab(1);
    menu->ticketButton->OnClick();
    engine::Engine::RunSeconds(0.2);
    EXPECT_EQ(ToolTip::Instance()->text->text(), "[FFEBABFF]PvP 티켓[-]\r\n보유량: 4/10");
}

// With 5 of 8 held, three tickets are missing, and at 100 each the question asks for 300. The main
// server changes the currency, honor points on 5 and jewels on 6 and 21, but not the amount.
TEST_F(BattleMenuTest, TheMissingTicketsArePricedByServerGroup) {
    struct Case {
        int mainServer;
        A currency;
    };
    for (const Case c : {Case{5, A::HonorPoint}, Case{6, A::Jewel}, Case{21, A::Jewel}}) {
        DataManager::settedMainServer = c.mainServer;
        SetHeld(A::DungeonTicket, 5);
        menu->ShowTab(0);
        menu->OnClick_PurchaseDungeonTicket();
        NeedAssetQuestion* question = Question();
        ASSERT_NE(question, nullptr) << c.mainServer;
        EXPECT_EQ(question->asset, c.currency) << c.mainServer;
        EXPECT_EQ(question->amount, 300) << c.mainServer;
        EXPECT_EQ(question->message->text(), "던전 티켓 3장을 구입할까요?");
        // Closing the box makes Question() return null again, so the next case cannot pass on the
        // question left by this one.
        MessageBoxManager::Instance()->CloseAll();
    }
}

TEST_F(BattleMenuTest, ThePurchaseGrantsThePricedTicketsWithinTheRoomLeft) {
    DataManager::settedMainServer = 6;
    SetHeld(A::Jewel, 1000);
    SetHeld(A::DungeonTicket, 5);
    menu->ShowTab(0);
    menu->OnClick_PurchaseDungeonTicket();
    ASSERT_NE(Question(), nullptr);
    // The three missing tickets cost 300: 1000 jewels become 700 and 5 tickets become 8, which
    // also refreshes the counter and hides the button.
    Question()->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(A::Jewel), 700);
    EXPECT_EQ(data->GetAssetAmount(A::DungeonTicket), 8);
    EXPECT_EQ(Counter(), "8/8");
    EXPECT_FALSE(BuyShown());

    // A ticket made while the question is open takes one of the two places; the other's price comes back.
    SetHeld(A::DungeonTicket, 6);
    // The price is fixed when the question opens: 8 - 6 = 2 tickets for 200. The room is measured
    // again on purchase, when 7 are held, so one ticket is granted and 700 - 200 + 100 leaves 600.
    menu->OnClick_PurchaseDungeonTicket();
    SetHeld(A::DungeonTicket, 7);
    Question()->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(A::DungeonTicket), 8);
    EXPECT_EQ(data->GetAssetAmount(A::Jewel), 600) << "200 asked, 100 given back for the ticket not granted";
    // Two made meanwhile: nothing granted, nothing charged.
    SetHeld(A::DungeonTicket, 6);
    menu->OnClick_PurchaseDungeonTicket();
    SetHeld(A::DungeonTicket, 8);
    Question()->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(A::DungeonTicket), 8);
    EXPECT_EQ(data->GetAssetAmount(A::Jewel), 600);
    // Two tickets priced, the cap reached: the count stays at the cap and more are not added.
    SetHeld(A::DungeonTicket, 6);
    menu->OnClick_PurchaseDungeonTicket();
    // Raising the cap to 20 leaves room for 14 at the moment of purchase. The grant still stops at
    // the two tickets that were priced, and 600 - 200 leaves 400.
    data->userData->userSaveData.maxDungeonTicketCount = 20;
    Question()->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(A::DungeonTicket), 8) << "only the two tickets priced";
    EXPECT_EQ(data->GetAssetAmount(A::Jewel), 400);
}

}  // namespace
