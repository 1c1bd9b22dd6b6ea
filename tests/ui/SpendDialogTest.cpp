// The spend question, the shortage notices and the asset list, opened through the window stack.
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "engine/Settings.h"
#include "player/StorageManager.h"
#include "store/StoreUI.h"
#include "ui/AssetListItem.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/MyAssetList.h"
#include "ui/NeedAssetQuestion.h"
#include "ui/NotEnoughAssetConfirm.h"
#include "ui/NotEnoughItemConfirm.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "worldmap/WorldMap.h"

namespace {

using A = eAssetType;
using K = eMessageBoxType;

// Records each result with the player's jewels at that moment.
struct Opener : iMessageBox {
    // The balance is stored with each result because a later read couldn't tell whether the price
    // was taken before or after the callback.
    struct Result {
        K kind;
        eMessageBoxResult result;
        int64_t jewels;
    };
    std::vector<Result> results;
    void OnResult(K kind, eMessageBoxResult result, engine::GameObject*) override {
        results.push_back({kind, result, DataManager::Instance()->GetAssetAmount(A::Jewel)});
    }
};

class SpendDialogTest : public HudTest {
protected:
    // StoreTabIndex is a stored setting, so it is deleted here; a tab left by an earlier test
    // could otherwise pass for one written by the notice under test.
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        stack = MessageBoxManager::Instance();
        WorldMap::SetShow(false);
        engine::Settings::DeleteKey("StoreTabIndex");
    }
    // The world map flag is static and would outlive the test, so it is lowered again whichever
    // way the test left it.
    void TearDown() override {
        WorldMap::SetShow(false);
        HudTest::TearDown();
    }
    // Gives null both when the stack has no object for the kind and when that object lacks the
    // component. A non-null answer doesn't mean that the window is open: tests keep the pointer
    // across closing and reopening, and ask IsShowMessageBox when they need to know.
    template <class W>
    W* Window(K kind) {
        engine::GameObject* go = stack->GetPopupObject(kind);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // UpdateAsset takes a difference, not a new total, so the current balance is subtracted first:
    // going from 500 to 300 passes -200.
    void SetJewels(int64_t amount) { data->UpdateAsset(A::Jewel, amount - data->GetAssetAmount(A::Jewel)); }
    void Ask(int64_t price) { stack->Show(&opener, K::NeedAssetQuestion, A::Jewel, price, "제목", "질문", "취소", "확인"); }

    MessageBoxManager* stack = nullptr;
    Opener opener;
};

// Tests both sides of the limit: with 500 jewels a price of 500 enables OK and 501 doesn't. The
// pointer from the first question also serves the second, since the stack shows the same window
// object again.
TEST_F(SpendDialogTest, OkIsEnabledExactlyWhileThePriceIsCovered) {
    SetJewels(500);
    Ask(500);
    auto* question = Window<NeedAssetQuestion>(K::NeedAssetQuestion);
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->buttonOK->isEnabled());
    EXPECT_EQ(question->needTitle->text(), Locale::Text("필요량:"));
    EXPECT_EQ(question->needAmountLabel->text(), "500");
    EXPECT_EQ(question->haveAmountLabel->text(), "500");
    EXPECT_EQ(question->title->text(), "제목");
    stack->CloseMessageBox(eMessageBoxResult::Cancel);

    Ask(501);
    EXPECT_FALSE(question->buttonOK->isEnabled());
}

// The jewels recorded inside the callback are what prove the order: 800 - 300 = 500 must already
// hold when the opener hears Confirm. Checking the balance only afterwards would also pass if the
// payment came second.
TEST_F(SpendDialogTest, ConfirmPaysBeforeTheOpenerHearsAndCancelPaysNothing) {
    SetJewels(800);
    Ask(300);
    Window<NeedAssetQuestion>(K::NeedAssetQuestion)->OnClick_Purchase();
    ASSERT_EQ(opener.results.size(), 1u);
    EXPECT_EQ(opener.results[0].result, eMessageBoxResult::Confirm);
    EXPECT_EQ(opener.results[0].jewels, 500);
    EXPECT_EQ(data->GetAssetAmount(A::Jewel), 500);

    Ask(300);
    stack->OnClick_Cancel();
    ASSERT_EQ(opener.results.size(), 2u);
    EXPECT_EQ(opener.results[1].result, eMessageBoxResult::Cancel);
    EXPECT_EQ(data->GetAssetAmount(A::Jewel), 500);
}

// The button was enabled when the question opened at 300 of 300, so its state alone can't be
// relied on at the press. A refused press must leave everything as it was: no result for the
// opener, no payment and the question still open, with OK now disabled.
TEST_F(SpendDialogTest, ThePriceIsTestedAgainWhenOkIsPressed) {
    SetJewels(300);
    Ask(300);
    SetJewels(299);  // spent elsewhere while the question was open
    auto* question = Window<NeedAssetQuestion>(K::NeedAssetQuestion);
    question->OnClick_Purchase();
    EXPECT_TRUE(opener.results.empty());
    EXPECT_EQ(data->GetAssetAmount(A::Jewel), 299);
    EXPECT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion));
    EXPECT_FALSE(question->buttonOK->isEnabled());
}

// Here the bag itself opens the question. The first row costs 100, so 150 jewels leave 50, and the
// bag grows to 35 slots.
TEST_F(SpendDialogTest, TheBagBuysARowThroughTheQuestion) {
    InventoryManager* bag = Bag();
    SetJewels(150);
    bag->DoExpand();
    auto* question = Window<NeedAssetQuestion>(K::NeedAssetQuestion);
    ASSERT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion));
    EXPECT_EQ(question->amount, 100);
    EXPECT_EQ(question->okLabel->text(), Locale::Text("슬롯 확장"));
    question->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(A::Jewel), 50);
    EXPECT_EQ(bag->GetAllSlotCount(), 35);
    EXPECT_EQ(user->GetExpandedInventoryRowCount(), 1);

    // With 50 jewels left the dearer second row can't be paid, which shows on the same question
    // object.
    bag->DoExpand();  // 200 now: not covered
    EXPECT_FALSE(question->buttonOK->isEnabled());
}

TEST_F(SpendDialogTest, EachCurrencyNoticeSaysWhatIsShortAndLeadsToItsStoreTab) {
    struct Case {
        A asset;
        const char* message;
        // The store tab expected in StoreTabIndex after GoToStore; -1 is the default given to
        // GetInt, so it stands for no tab having been recorded.
        int tab;
        // Independent of the tab: ResetTicket shows the plus but records no tab.
        bool plus;
    } cases[] = {
        {A::Jewel, "필요한 보석이 부족합니다.", 4, true},
        {A::Gold, "필요한 재화가 부족합니다.", 3, true},
        {A::Silver, "필요한 골드가 부족합니다.", 2, true},
        {A::DungeonTicket, "필요한 던전 티켓이 부족합니다.", -1, false},
        {A::HonorPoint, "필요한 명예 점수가 부족합니다.", -1, false},
        {A::ResetTicket, "필요한 재화가 부족합니다.", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(codec::EnumName(c.asset));
        // Without this each round would inherit the tab of the one before, and DungeonTicket would
        // read Silver's 2 instead of -1.
        engine::Settings::DeleteKey("StoreTabIndex");
        stack->Show(&opener, K::NotEnoughAssetConfirm, c.asset, int64_t{1000}, true);
        auto* notice = Window<NotEnoughAssetConfirm>(K::NotEnoughAssetConfirm);
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->message->text(), Locale::Text(c.message));
        EXPECT_EQ(notice->needAmountLabel->text(), "1,000");
        EXPECT_EQ(notice->plus->activeSelf(), c.plus);
        // Called directly, so the rows whose plus is hidden are tested too: they still reach the
        // store menu.
        notice->GoToStore();
        EXPECT_EQ(MainMenu::Instance()->GetCurrentMenu(), eMainManu::Store);
        EXPECT_EQ(engine::Settings::GetInt("StoreTabIndex", -1), c.tab);
        EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));  // the notice stays open
        // GoToStore leaves the notice on the stack, so it has to be removed before the next
        // currency is shown.
        stack->CloseAll();
    }
    // The last argument can only take the plus away: Jewel showed it above with true and loses it
    // with false.
    stack->Show(&opener, K::NotEnoughAssetConfirm, A::Jewel, int64_t{10}, false);
    EXPECT_FALSE(Window<NotEnoughAssetConfirm>(K::NotEnoughAssetConfirm)->plus->activeSelf());
}

TEST_F(SpendDialogTest, TheItemNoticeCountsTheBagAndLeadsToTheShop) {
    Bag()->AddItem(Make(eItemID::Metal, eItemQuality::C, 7));
    // Made without a count, this item only says which kind and quality is wanted; the amount
    // needed is the separate 20, and the 7 comes from the bag.
    auto metal = Make(eItemID::Metal, eItemQuality::C);
    stack->Show(&opener, K::NotEnoughItemConfirm, metal, 20);
    auto* notice = Window<NotEnoughItemConfirm>(K::NotEnoughItemConfirm);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->haveAmountLabel->text(), "7");
    EXPECT_EQ(notice->needAmountLabel->text(), "20");
    EXPECT_TRUE(notice->plusObject->activeSelf());

    // Confirm closes the notice and tells the opener at once, but the shop follows with a delay.
    // The stack is therefore empty for a moment, and the shop is looked for only after 0.6 s.
    notice->OnClick_PurchaseItem();
    ASSERT_EQ(opener.results.size(), 1u);
    EXPECT_EQ(opener.results[0].kind, K::NotEnoughItemConfirm);
    EXPECT_EQ(opener.results[0].result, eMessageBoxResult::Confirm);
    EXPECT_FALSE(stack->IsActiveMessageBox());
    engine::Engine::RunSeconds(0.6);
    ASSERT_TRUE(stack->IsShowMessageBox(K::ItemShop));

    // Bought in the shop: the closed notice refreshes its count when the shop reports back.
    Bag()->AddItem(Make(eItemID::Metal, eItemQuality::C, 5));
    // Closing the shop is what triggers the recount, 7 + 5 = 12. The notice is closed by now, but
    // its object still exists and can be read.
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_EQ(notice->haveAmountLabel->text(), "12");
}

// With the map shown, the notice counts the storage instead of the bag, and the plus that would
// lead to the shop is hidden. The flag is raised before Show, so the notice opens under it.
TEST_F(SpendDialogTest, OnTheWorldMapTheItemNoticeCountsTheStorageAndOffersNoShop) {
    StorageManager::Instance()->Init();
    StorageManager::Instance()->AddItem(Make(eItemID::Flower1, eItemQuality::C, 9));
    WorldMap::SetShow(true);
    stack->Show(&opener, K::NotEnoughItemConfirm, Make(eItemID::Flower1, eItemQuality::C), 30);
    auto* notice = Window<NotEnoughItemConfirm>(K::NotEnoughItemConfirm);
    EXPECT_EQ(notice->haveAmountLabel->text(), "9");
    EXPECT_FALSE(notice->plusObject->activeSelf());
}

TEST_F(SpendDialogTest, TheAssetListShowsTheEightCurrenciesFromTheTop) {
    stack->Show(&opener, K::MyAssetList);
    auto* list = Window<MyAssetList>(K::MyAssetList);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title->text(), Locale::Text("내 재화 정보"));
    // The rows are counted after some frames have run, not straight after Show.
    engine::Engine::RunSeconds(0.2);
    const auto rows = list->grid->gameObject()->children();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.front()->GetComponent<AssetListItem>()->asset, A::Jewel);
    EXPECT_EQ(rows.back()->GetComponent<AssetListItem>()->asset, A::ResetTicket);
    EXPECT_FLOAT_EQ(list->panel->clipOffset.y, MyAssetList::CLIP_OFFSET_Y);
    // Indexing by the enum value works only while the rows follow the order of eAssetType;
    // reordering either one would pick another currency's row.
    auto* ticket = rows[static_cast<size_t>(A::DungeonTicket)]->GetComponent<AssetListItem>();
    EXPECT_EQ(ticket->abbAmount->text(), ticket->realAmount->text());
    // The ticket's amount is written with a slash, and the short and the full label carry the same
    // text.
    EXPECT_NE(ticket->realAmount->text().find('/'), std::string::npos);

    // Opened again, it starts over with eight rows.
    stack->CloseAll();
    stack->Show(&opener, K::MyAssetList);
    engine::Engine::RunSeconds(0.2);
    // Rows left over from the first opening would make this 16.
    EXPECT_EQ(list->grid->gameObject()->childCount(), 8u);
}

}  // namespace
