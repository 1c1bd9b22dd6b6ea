/*
 * Checks the small windows and widgets one at a time. The confirm and OK boxes are opened through
 * the window stack and answered by calling their click handlers, with an Opener recording what
 * comes back. The selection list, tab, fish-eye cell and test frame are instead assembled by hand
 * under the root, so each test must fill in the widget pointers its component uses before calling
 * it or running a frame.
 */
#include "GameUiFixture.h"

#include "engine/Camera.h"
#include "ui/AlramManager.h"
#include "ui/FishEyeView.h"
#include "ui/SelectUI.h"
#include "ui/SimpleConfirm.h"
#include "ui/SimpleOK.h"
#include "ui/TabItem.h"
#include "ui/TestSize.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"

using K = eMessageBoxType;

namespace {
class SmallWindowsTest : public GameUiFixture {};
}  // namespace

// ---- confirm and OK boxes

TEST_F(SmallWindowsTest, TheConfirmBoxPausesAndTwoQuickTouchesGiveOneResult) {
    Opener opener;
    stack->Show(&opener, K::SimpleConfirm, "모두 버릴까요?");
    auto* box = Window(K::SimpleConfirm)->GetComponent<SimpleConfirm>();
    EXPECT_EQ(box->message->text(), "모두 버릴까요?");
    EXPECT_EQ(box->cancel->text(), "취소");
    EXPECT_TRUE(GameManager::Instance()->IsPause());
    box->OnClick_OK();
    // The second touch must add no result, or one question would be answered twice. The ASSERT
    // below also keeps results[0] from being read when nothing arrived.
    box->OnClick_OK();
    ASSERT_EQ(opener.results.size(), 1u);
    EXPECT_EQ(opener.results[0].result, eMessageBoxResult::Confirm);
    EXPECT_FALSE(GameManager::Instance()->IsPause()) << "released with the last window";

    stack->Show(&opener, K::SimpleConfirm, "다시");
    // box still points at the window from the first showing: the same object is shown again, so
    // the button disabled by the earlier touch has to be enabled anew.
    EXPECT_TRUE(box->buttonOK->isEnabled()) << "each showing enables the button again";
    stack->CloseMessageBox();  // back key
    EXPECT_EQ(opener.results.back().result, eMessageBoxResult::Close);
}

TEST_F(SmallWindowsTest, TheOkBoxLeavesTheBattleRunning) {
    Opener opener;
    stack->Show(&opener, K::SimpleOK, "안내");
    // Unlike the confirm box, this one must not pause the game.
    EXPECT_FALSE(GameManager::Instance()->IsPause());
    Window(K::SimpleOK)->GetComponent<SimpleOK>()->OnClick_OK();
    ASSERT_EQ(opener.results.size(), 1u);
    EXPECT_EQ(opener.results[0].kind, K::SimpleOK);
    EXPECT_EQ(opener.results[0].result, eMessageBoxResult::Confirm);
}

// ---- alarm badges

TEST_F(SmallWindowsTest, AMarkStaysUntilItsIconIsTouchedWhichOpensTheWindow) {
    AlramManager* alarms = AlramManager::Instance();
    AlramIcon* mail = nullptr;
    for (auto& icon : alarms->alramList)
        if (icon->GetAlramType() == eAlramType::Mail) mail = icon.get();
    ASSERT_NE(mail, nullptr);
    AlramManager::SetShowNew(eAlramType::Mail);
    // Marking twice is the same as marking once: the single touch further down clears it, so the
    // mark is a flag and not a count.
    AlramManager::SetShowNew(eAlramType::Mail);
    EXPECT_TRUE(mail->newObject->activeSelf());

    // While the hero equipment is shown the touch is ignored altogether. The mark has to survive
    // it, or the player would lose the notice without having seen the mail.
    CharacterInventoryUI::show = true;
    mail->OnClick_Icon();
    EXPECT_TRUE(mail->newObject->activeSelf());
    EXPECT_FALSE(stack->IsActiveMessageBox());

    CharacterInventoryUI::show = false;
    mail->OnClick_Icon();
    EXPECT_FALSE(mail->newObject->activeSelf());
    EXPECT_TRUE(stack->IsShowMessageBox(K::MailBox));
}

// ---- drop-down selection list

TEST_F(SmallWindowsTest, TheFirstRowAddedIsSelectedAndTheFirstBindingKeepsItsWidth) {
    engine::GameObject* dropDown = engine::GameObject::Create("SelectUI", root);
    auto* list = dropDown->AddComponent<SelectUI>();
    list->grid = engine::GameObject::Create("Grid", dropDown)->AddComponent<widgets::Grid>();
    list->frame = engine::GameObject::Create("Frame", dropDown)->AddComponent<widgets::Sprite>();
    // The cast null pointer only selects the overload for that kind of owner; no owner is bound,
    // and the rows must work without one.
    list->Init(static_cast<Ranking*>(nullptr), 200, true);
    list->AddItem(0, "전체", 10);
    list->AddItem(1, "시즌", 20);
    // A second binding adds to the same list. Its width of 300 is ignored, so the row added after
    // it is still 200 wide.
    list->Init(static_cast<PvPReward*>(nullptr), 300);
    list->AddItem(2, "일일", 30);
    ASSERT_EQ(list->list.size(), 3u);
    EXPECT_TRUE(list->list[0]->IsSelected());
    EXPECT_FALSE(list->list[1]->IsSelected());
    EXPECT_EQ(list->list[2]->frame->width(), 200);
    EXPECT_TRUE(list->isPvPType);
    // The selected row is the more opaque one: 168 / 255 = 0.66 against 61 / 255 = 0.24.
    EXPECT_FLOAT_EQ(list->list[0]->frame->color().a, 168 / 255.0f);
    EXPECT_FLOAT_EQ(list->list[1]->frame->color().a, 61 / 255.0f);

    list->Show();
    // Three rows of 52 and a margin of 20 make 176.
    EXPECT_EQ(list->frame->height(), 3 * 52 + 20);
    list->list[1]->OnClick_Item();
    EXPECT_TRUE(list->list[1]->IsSelected());
    EXPECT_FALSE(list->list[0]->IsSelected());
    // The button holds its own resting colour and would paint the old alpha back over the row if
    // only the sprite had changed.
    EXPECT_FLOAT_EQ(list->list[1]->frame->GetComponent<widgets::Button>()->defaultColor.a, 168 / 255.0f);
    EXPECT_FALSE(dropDown->activeSelf()) << "a choice hides the list";
}

// ---- small widgets

TEST_F(SmallWindowsTest, ATabShowsItsSpriteForTheStateItWasGiven) {
    engine::GameObject* go = engine::GameObject::Create("Tab", root);
    auto* tab = go->AddComponent<TabItem>();
    tab->tabSprite = go->AddComponent<widgets::Sprite>();
    tab->tabButton = go->AddComponent<widgets::Button>();
    tab->tabLabel = engine::GameObject::Create("Label", go)->AddComponent<widgets::Label>();
    // Set before Init, which must draw the state it finds and not reset it. The button's normal
    // sprite has to agree, as the button puts that sprite back when it returns to rest.
    tab->isSelected = true;
    tab->Init("일반");
    EXPECT_EQ(tab->tabSprite->spriteName(), "tab_on");
    EXPECT_EQ(tab->tabButton->normalSprite, "tab_on");
    EXPECT_EQ(tab->tabLabel->text(), "일반");
    tab->SetSelect(false);
    EXPECT_EQ(tab->tabSprite->spriteName(), "tab_off");
}

TEST_F(SmallWindowsTest, AFishEyeCellNarrowsAwayFromTheCentre) {
    struct Case {
        float offset;
        int width;
    } cases[] = {{0, 96}, {47.955f, 79}, {-47.955f, 79}, {95.91f, 62}, {500, 62}};
    // The width falls evenly with the distance, by 0.35 at 95.91: 96 x 0.65 = 62.4 gives 62, and
    // half the distance gives 96 x 0.825 = 79.2, so 79. The sign does not matter, and beyond 95.91
    // the width stays at 62.
    for (const Case& c : cases) EXPECT_EQ(FishEyeView::WidthFor(c.offset, 95.91f, 0.35f), c.width) << c.offset;

    engine::GameObject* scroll = engine::GameObject::Create("Scroll", root);
    auto* panel = scroll->AddComponent<widgets::Panel>();
    panel->clipOffset = {100, 0};
    engine::GameObject* grid = engine::GameObject::Create("Grid", scroll);
    engine::GameObject* cell = engine::GameObject::Create("Cell", grid);
    // The centre is the panel's clip offset, not the origin: 147.955 - 100 = 47.955, the half
    // distance from the table above.
    cell->transform().SetLocalPosition({147.955f, 0, 0});
    auto* view = cell->AddComponent<FishEyeView>();
    view->widget = cell->AddComponent<widgets::Sprite>();
    Frames(1);
    EXPECT_EQ(view->widget->width(), 79);
}

TEST_F(SmallWindowsTest, TheTestFrameTakesItsShareOfTheScreen) {
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject* go = engine::GameObject::Create("TestSize", root);
    auto* size = go->AddComponent<TestSize>();
    size->frame = engine::GameObject::Create("Frame", go)->AddComponent<widgets::Sprite>();
    Frames(1);
    EXPECT_EQ(size->frame->width(), 1005);
    EXPECT_EQ(size->frame->height(), 1404);
    // The screen is 1.5 times 720 x 1280 both ways, so the point is 24 x 1.5 = 36 across and 167 x
    // 1.5 = 250.5 up. The float literals keep the division from being cut to whole numbers.
    const engine::Vector3 expected = ui->uiCamera->ScreenToWorldPoint({1080.0f / 720 * 24, 1920.0f / 1280 * 167, 0});
    EXPECT_FLOAT_EQ(size->frame->transform().localPosition().x, expected.x);
}
