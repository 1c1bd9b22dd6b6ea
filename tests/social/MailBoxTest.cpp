// The mail box window: its rows, a collect that takes what fits and keeps the rest in the stored mail,
// and the reward widget's amounts.
#include "core/UtilReward.h"
#include "quests/ProgressWindowsFixture.h"
#include "social/MailBoxAssetItem.h"
#include "social/MailBoxItem.h"
#include "ui/UIManager.h"
#include "widgets/TouchBox.h"
#include "widgets/UICamera.h"

namespace {

using K = eMessageBoxType;

AssetInfoClass Asset(eAssetType type, int64_t amount) { return Util::MakeReward(type, amount); }
// A finger's touch at the middle of the control's touch box, through the UI camera.
engine::GameObject* TouchMiddle(engine::GameObject* control) {
    // The box's centre goes from world to screen coordinates because Tap works on the screen.
    // Tap's result is the object that took the touch, so a caller can tell whether something else
    // lies over the control.
    const engine::Vector3 screen =
        UIManager::Instance()->uiCamera->WorldToScreenPoint(control->GetComponent<widgets::TouchBox>()->bounds().center);
    return widgets::UICamera::Tap({screen.x, screen.y});
}
AssetInfoClass ItemEntry(eItemID id, eItemQuality q, int64_t amount) { return Util::MakeItemReward(id, q, amount); }

// Mails go in through the player's own AddMail and the window lists them when it opens, so a test
// sends first and opens afterwards.
class MailBoxTest : public ProgressWindowsTest {
protected:
    void Send(const std::string& title, std::vector<AssetInfoClass> entries, int days = 7) {
        MailInfo mail;
        mail.title = title;
        mail.assetList = std::move(entries);
        user->AddMail(mail, days);
    }
    // The box's list can hold empty references and hidden rows; a collected mail's row counts as
    // gone once it is inactive. The returned pointers are borrowed from the box.
    std::vector<MailBoxItem*> ShownRows(MailBox* box) {
        std::vector<MailBoxItem*> rows;
        for (const auto& ref : box->mailList)
            if (MailBoxItem* r = ref.get(); r && r->gameObject()->activeSelf()) rows.push_back(r);
        return rows;
    }
};

TEST_F(MailBoxTest, RowsLatestExpiryFirstWithoutMailsNamingNoItem) {
    // Sent first but also expiring first, so it has to end up behind the seven-day mail.
    Send("하루", {Asset(eAssetType::Gold, 5)}, 1);
    Send("일주일", {Asset(eAssetType::Jewel, 10)});
    Send("빈 아이템", {ItemEntry(eItemID::None, eItemQuality::C, 1)});
    MailBox* box = Open<MailBox>(K::MailBox);
    ASSERT_TRUE(box);
    const std::vector<MailBoxItem*> rows = ShownRows(box);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->title), "일주일");
    EXPECT_EQ(Text(rows[0]->remainTime), "남은 시간: 7d");
    EXPECT_EQ(Text(rows[1]->title), "하루");
    EXPECT_EQ(Text(box->title), "메일 박스");
    EXPECT_FALSE(box->info->gameObject()->activeSelf());
    EXPECT_TRUE(box->buttonGetAll->isEnabled());
    EXPECT_EQ(user->mailData.mailList.size(), 3u) << "the mail naming no item stays until it expires";
}

TEST_F(MailBoxTest, ACollectWithAFullBagTakesTheJewelsAndKeepsTheItemInTheStoredMail) {
    // With no free place in the bag the sword cannot be taken, while the jewels need no place.
    FillBag();
    Send("보상", {Asset(eAssetType::Jewel, 100), ItemEntry(eItemID::Sword, eItemQuality::A, 1)});
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    MailBox* box = Open<MailBox>(K::MailBox);
    ASSERT_EQ(ShownRows(box).size(), 1u);
    MailBoxItem* row = ShownRows(box)[0];
    row->OnClick_Get();

    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels + 100);
    // The partial collect edits the stored mail itself: the jewel entry is gone and the sword
    // moves up to index 0. The row is redrawn to match, with its first slot shown and its second
    // hidden.
    const MailInfo& stored = user->mailData.mailList[0];
    ASSERT_EQ(stored.assetList.size(), 1u);
    EXPECT_EQ(stored.assetList[0].itemID, eItemID::Sword);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_TRUE(row->itemList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(row->itemList[1]->gameObject()->activeSelf());
    EXPECT_EQ(CenterToastText(), "인벤토리가 가득 찼습니다. 인벤토리 정리 후 다시 시도해주세요.");
    EXPECT_TRUE(MailBox::needToForceSave);

    // Opened again, the mail pays only what it still holds.
    stack->CloseMessageBox();
    box = Open<MailBox>(K::MailBox);
    // The bag is still full, so this collect finds nothing it can take; the jewels stay at +100
    // and are not paid twice.
    ShownRows(box)[0]->OnClick_Get();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels + 100);
}

TEST_F(MailBoxTest, ACollectedMailLeavesTheBoxAndTheListAtTheNextSave) {
    Send("보상", {Asset(eAssetType::Gold, 300), Asset(eAssetType::HonorPoint, 2)});
    // A mail without entries can be collected as well, and leaves the box the same way.
    Send("빈 메일", {});
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    MailBox* box = Open<MailBox>(K::MailBox);
    // ShownRows returns a snapshot, so hiding rows during the loop does not disturb it.
    for (MailBoxItem* row : ShownRows(box)) row->OnClick_Get();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 300);
    EXPECT_TRUE(ShownRows(box).empty());
    EXPECT_TRUE(box->info->gameObject()->activeSelf());
    EXPECT_EQ(Text(box->info), "받은 메일이 없습니다.");
    EXPECT_FALSE(box->buttonGetAll->isEnabled());
    // Collected mails are filtered out of GetMailList at once but stay in mailData until
    // ProcessTempRemoveMail, the step that belongs to a save.
    EXPECT_TRUE(user->GetMailList().empty());
    EXPECT_EQ(user->mailData.mailList.size(), 2u);
    user->mailData.ProcessTempRemoveMail();
    EXPECT_TRUE(user->mailData.mailList.empty());
}

TEST_F(MailBoxTest, GetAllCollectsEveryMailThatFitsAndKeepsTheRest) {
    FillBag();
    Send("골드", {Asset(eAssetType::Gold, 300)});
    // The one mail that does not fit must not keep the other two from paying.
    Send("아이템", {ItemEntry(eItemID::Sword, eItemQuality::A, 1)});
    Send("보석", {Asset(eAssetType::Jewel, 40)});
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    MailBox* box = Open<MailBox>(K::MailBox);
    EXPECT_EQ(Text(box->buttonGetAllLabel), "모두 받기");
    ASSERT_EQ(ShownRows(box).size(), 3u);
    ASSERT_TRUE(box->buttonGetAll->isEnabled());
    engine::Engine::RunFrames(1);  // the window's layer takes touches a frame after it opened
    // This assertion also does the work: the touch presses the button and thereby collects, and
    // the returned object shows that the button itself was hit.
    ASSERT_EQ(TouchMiddle(box->buttonGetAll->gameObject()), box->buttonGetAll->gameObject());

    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 300);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels + 40);
    const std::vector<MailBoxItem*> left = ShownRows(box);
    ASSERT_EQ(left.size(), 1u) << "the sword does not fit the full bag";
    EXPECT_EQ(Text(left[0]->title), "아이템");
    EXPECT_TRUE(box->buttonGetAll->isEnabled());
    EXPECT_TRUE(MailBox::needToForceSave);
}

TEST_F(MailBoxTest, TheRewardWidgetShowsAmountsAndItems) {
    // 100,000 is written in thousands with a unit letter, 100000 / 1000 = 100a, while 99,999 stays
    // in full with a separator. Item entries use the other badge, which stays hidden for a count
    // of 1.
    const struct {
        AssetInfoClass entry;
        const char* amount;   // the asset badge, "" when hidden
        const char* count;    // the item count badge, "" when hidden
    } cases[] = {
        {Asset(eAssetType::Gold, 100000), "100a", ""},
        {Asset(eAssetType::Gold, 99999), "99,999", ""},
        {ItemEntry(eItemID::BlessingJewel, eItemQuality::A, 20), "", "20"},
        {ItemEntry(eItemID::Sword, eItemQuality::A, 1), "", ""},
    };
    // One widget serves all cases, so each Init also has to hide the badge the previous entry
    // showed.
    MailBoxAssetItem* w = MailBoxAssetItem::Make(root, "Widget");
    for (const auto& c : cases) {
        w->Init(c.entry, nullptr);
        EXPECT_EQ(w->assetAmount->activeSelf() ? Text(w->assetAmountLabel) : "", c.amount);
        EXPECT_EQ(w->itemCount->activeSelf() ? Text(w->itemCountLabel) : "", c.count);
    }
    AssetInfoClass reinforced = ItemEntry(eItemID::Sword, eItemQuality::A, 1);
    reinforced.reinforce = 7;
    w->Init(reinforced, nullptr);
    EXPECT_EQ(Text(w->reinforce), "+7");
}

}  // namespace
