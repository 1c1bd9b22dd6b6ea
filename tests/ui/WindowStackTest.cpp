/*
 * Drives the message box stack through real windows and checks its order, depths, touch focus,
 * results and animations. Openers record each result they get, together with the kind on top at
 * that moment, so a test can tell who was called and when. Focus moves one frame after an opening
 * and closed windows shrink before they hide, so the tests step frames or seconds between an
 * action and its check. Several checks go through static state: the depth counter, the player's
 * main server, the pause flags and the mail box's save flag.
 */
#include "GameUiFixture.h"

#include <memory>

#include "core/eLayerType.h"
#include "engine/Templates.h"
#include "server/WireEnums.h"
#include "ui/SimpleOK.h"
#include "ui/TopAssetUI.h"
#include "ui/WindowAssets.h"
#include "ui/iWindowShow.h"
#include "widgets/Label.h"

using K = eMessageBoxType;
using R = eMessageBoxResult;

namespace {

// Three kinds that open as themselves, unlike the profile and achievement kinds, so the kind asked
// for can be compared directly with the stack's entries.
constexpr K A = K::Setting;
constexpr K B = K::Ranking;
constexpr K C = K::Credit;

class WindowStackTest : public GameUiFixture {
protected:
    // One opener per window lets a test see that a result reached the right one and no other.
    Opener openerA, openerB, openerC;
};

// A profile window that records the arguments it was filled with.
class ProfileWindow : public engine::Behaviour, public iWindowShow<int, int, eUserInfoType, bool> {
public:
    // Holds the arguments as they arrive at the window, after the stack has filled in defaults, so
    // the tests can check those defaults.
    struct Call {
        int userNo, mainServer;
        eUserInfoType type;
        bool cache;
    };
    std::vector<Call> calls;
    void Show(int userNo, int mainServer, eUserInfoType type, bool cache) override {
        calls.push_back({userNo, mainServer, type, cache});
    }
};

// An item window that records the two flags of the reinforce form, and counts the one-item form.
class ItemWindow : public engine::Behaviour,
                   public iWindowShow<std::shared_ptr<ItemInfo>, bool, bool>,
                   public iWindowShow<std::shared_ptr<ItemInfo>> {
public:
    std::vector<std::pair<bool, bool>> flags;
    int plain = 0;
    // Records the pair in the order socket, arrow. The item itself is ignored, so a null item is
    // fine here.
    void Show(std::shared_ptr<ItemInfo>, bool socket, bool arrow) override { flags.push_back({socket, arrow}); }
    void Show(std::shared_ptr<ItemInfo>) override { ++plain; }
};

// Puts W on the window made for a kind. The template name is the prefix plus the kind's enum name,
// which is how the stack's windows are found. Call it before GameUI::Build, which is when the
// tests expect the windows to be made.
template <class W>
void RegisterWindow(K kind) {
    const std::string name(codec::EnumName(kind));
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + name,
                                [name](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, name);
                                    go->AddComponent<W>();
                                    return go;
                                });
}

}  // namespace

// Each opening takes a depth ten above the last: 511, 521, 531. Reopening A does not give it back
// 511 but the next value, 541, which puts it above C.
TEST_F(WindowStackTest, ReopeningMovesAWindowToTheTopAndResultsReachTheirOpenersAfterTheClose) {
    stack->Show(&openerA, A);
    stack->Show(&openerB, B);
    stack->Show(&openerC, C);
    EXPECT_EQ(DepthOf(A), 511);
    EXPECT_EQ(DepthOf(B), 521);
    EXPECT_EQ(DepthOf(C), 531);

    stack->Show(&openerA, A);
    EXPECT_EQ(Order(), (std::vector<K>{B, C, A}));
    EXPECT_EQ(DepthOf(A), 541);
    // Moving A from the bottom to the top relinks the entries: B becomes the lowest and has None
    // below it, and A now follows C.
    EXPECT_EQ(stack->messageBoxStack[0].prevMessageBoxType, K::None);
    EXPECT_EQ(stack->messageBoxStack[1].prevMessageBoxType, B);
    EXPECT_EQ(stack->messageBoxStack[2].prevMessageBoxType, C);

    stack->CloseMessageBox(R::Confirm);
    ASSERT_EQ(openerA.results.size(), 1u);
    EXPECT_EQ(openerA.results[0].kind, A);
    EXPECT_EQ(openerA.results[0].result, R::Confirm);
    EXPECT_EQ(openerA.results[0].go, Window(A));
    // The entry is removed before the opener is told, so an opener that looks at the stack, or
    // opens another window from its callback, works on the state after the close.
    EXPECT_EQ(openerA.results[0].topAtCall, C) << "the opener already sees the window below on top";

    stack->CloseMessageBox(R::Cancel);
    ASSERT_EQ(openerC.results.size(), 1u);
    EXPECT_EQ(openerC.results[0].result, R::Cancel);
    EXPECT_TRUE(stack->IsShowMessageBox(B));
    stack->CloseMessageBox(R::Close);
    ASSERT_EQ(openerB.results.size(), 1u);
    EXPECT_EQ(openerB.results[0].kind, B);
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_EQ(MessageBoxManager::depth, 0);

    // B is opened by another opener this time. Opening alone must not produce a result, so openerA
    // keeps the single one from before.
    stack->Show(&openerA, B);
    EXPECT_EQ(DepthOf(B), 511) << "depth starts again once the stack was empty";
    EXPECT_EQ(openerA.results.size(), 1u);
}

// A has 511 and B 521. Closing B does not free its depth: C gets 531, since the counter only
// starts again when the stack is empty.
TEST_F(WindowStackTest, DepthKeepsGrowingWhileWindowsStayOpen) {
    stack->Show(&openerA, A);
    stack->Show(&openerB, B);
    stack->CloseMessageBox(R::Confirm);
    stack->Show(&openerC, C);
    EXPECT_EQ(DepthOf(C), 531);
}

// Opening moves the focus a frame late, while closing the last window gives the touches back to
// the UI layer at once. Windows below the top go to MessageBoxBack, which is not in the event
// mask, so they stay visible but take no touches.
TEST_F(WindowStackTest, OnlyTheTopWindowTakesTouchesFromTheNextFrame) {
    stack->Show(&openerA, A);
    EXPECT_EQ(EventMask(), Mask(eLayerType::UI)) << "the focus moves one frame later";
    Frames(1);
    EXPECT_EQ(EventMask(), Mask(eLayerType::MessageBox));
    EXPECT_EQ(Window(A)->layer(), static_cast<int>(eLayerType::MessageBox));

    stack->Show(&openerB, B);
    Frames(1);
    EXPECT_EQ(Window(A)->layer(), static_cast<int>(eLayerType::MessageBoxBack));
    // The layer has to reach the children as well, not just the window's root, or the body would
    // keep taking touches.
    EXPECT_EQ(Window(A)->GetChild(1)->layer(), static_cast<int>(eLayerType::MessageBoxBack));
    EXPECT_EQ(Window(B)->layer(), static_cast<int>(eLayerType::MessageBox));

    stack->CloseMessageBox(R::Confirm);
    // The mask does not change here because A is still open; A itself returns to the MessageBox
    // layer on the next frame.
    EXPECT_EQ(EventMask(), Mask(eLayerType::MessageBox));
    Frames(1);
    EXPECT_EQ(Window(A)->layer(), static_cast<int>(eLayerType::MessageBox));

    stack->CloseMessageBox(R::Confirm);
    EXPECT_EQ(EventMask(), Mask(eLayerType::UI));
    EXPECT_EQ(ui->GetCurrentActivePopupType(), eActivePopupType::None);
    // Long enough for pending focus changes and closing animations to run out. None of them may
    // bring the window layer back after the last close.
    Seconds(0.5);
    EXPECT_EQ(EventMask(), Mask(eLayerType::UI));
    EXPECT_FALSE(Window(A)->activeSelf());
    EXPECT_FALSE(Window(B)->activeSelf());
}

// With a second entry for B, one close would leave B on the stack above A. Instead A must be on
// top again and get the focus.
TEST_F(WindowStackTest, OpeningAKindTwiceKeepsOneEntryAboveTheWindowBelow) {
    stack->Show(&openerA, A);
    stack->Show(&openerB, B);
    stack->Show(&openerB, B);
    EXPECT_EQ(Order(), (std::vector<K>{A, B}));
    stack->CloseMessageBox(R::Confirm);
    EXPECT_TRUE(stack->IsShowMessageBox(A));
    Frames(1);
    EXPECT_EQ(Window(A)->layer(), static_cast<int>(eLayerType::MessageBox));
}

// Main servers 21 and 99 lead to ShowUserInfo2, while 20 still gives ShowUserInfo, so the switch
// lies between 20 and 21. Archivement becomes Archivement2 even on server 1. The result carries
// the opened kind, not the one asked for, so openers must compare with the substitute.
TEST_F(WindowStackTest, ProfileAndAchievementKindsAreSubstituted) {
    struct Case {
        int mainServer;
        K asked, opened;
    } cases[] = {{21, K::ShowUserInfo, K::ShowUserInfo2}, {99, K::ShowUserInfo, K::ShowUserInfo2},
                 {20, K::ShowUserInfo, K::ShowUserInfo},  {1, K::Archivement, K::Archivement2}};
    for (const Case& c : cases) {
        DataManager::settedMainServer = c.mainServer;
        Opener opener;
        stack->Show(&opener, c.asked);
        EXPECT_TRUE(stack->IsShowMessageBox(c.opened)) << c.mainServer;
        EXPECT_TRUE(Window(c.opened)->activeSelf());
        // The substitution has to come before the search for an open entry; otherwise the asked
        // kind would not be found and the window would be stacked again.
        stack->Show(&opener, c.asked);  // already open: moved, not stacked twice
        EXPECT_EQ(stack->messageBoxStack.size(), 1u);
        stack->CloseMessageBox(R::Confirm);
        ASSERT_EQ(opener.results.size(), 1u);
        EXPECT_EQ(opener.results[0].kind, c.opened);
    }
}

TEST_F(WindowStackTest, AWindowThatHidItselfIsDroppedWithTheWindowAboveIt) {
    stack->Show(&openerA, A);
    stack->Show(&openerB, B);
    stack->Show(&openerC, C);
    // B is hidden behind the stack's back, so its entry is still there. Closing C finds it
    // inactive and drops it too, leaving A on top; only C's opener gets a result.
    Window(B)->SetActive(false);
    stack->CloseMessageBox(R::Confirm);
    EXPECT_EQ(Order(), (std::vector<K>{A}));
    EXPECT_TRUE(stack->IsShowMessageBox(A));
    EXPECT_EQ(openerC.results.size(), 1u);
    EXPECT_TRUE(openerB.results.empty());
}

TEST_F(WindowStackTest, BackKeyClosesTheTopWindowExceptTheProgressWindows) {
    struct Case {
        K kind;
        bool closes;
    } cases[] = {{K::ReinforceProgress, false}, {K::SearchGuildBattleProgress, false}, {K::SimpleOK, true}, {A, true}};
    for (const Case& c : cases) {
        Opener opener;
        stack->Show(&opener, c.kind);
        // Without an argument this acts as the back key. It reports Close for windows that may be
        // closed this way and leaves the two progress windows open.
        stack->CloseMessageBox();
        EXPECT_EQ(stack->IsActiveMessageBox(), !c.closes) << codec::EnumName(c.kind);
        if (c.closes) {
            ASSERT_EQ(opener.results.size(), 1u);
            EXPECT_EQ(opener.results[0].result, R::Close);
        }
        // Clears a progress window that the back key left open, so the next case starts with an
        // empty stack and no entry keeps pointing to this case's opener.
        stack->CloseAll();
    }
}

// Pause and the top asset bar belong to the whole stack: they stay while any window is open, and
// both pause flags are cleared with the last close.
TEST_F(WindowStackTest, TheLastCloseResumesTheBattleUnlessTheGuideHoldsTheFocus) {
    GameManager* gm = GameManager::Instance();
    stack->Show(&openerA, A);
    EXPECT_TRUE(TopAssetUI::isShow);
    gm->pause = true;  // as a window's own Show does
    gm->pause_ = true;
    stack->Show(&openerB, B);
    stack->CloseMessageBox(R::Confirm);
    EXPECT_TRUE(gm->pause) << "windows remain";
    stack->CloseMessageBox(R::Confirm);
    EXPECT_FALSE(gm->pause);
    EXPECT_FALSE(gm->pause_);
    EXPECT_FALSE(TopAssetUI::isShow);

    // The guide dialogue is up behind the window: it keeps the touches and the pause.
    engine::GameObject* guideObject = engine::GameObject::Create("GuideManager");
    auto* guide = guideObject->AddComponent<GuideManager>();
    // The guide counts as being up through this main object. It is created only now because it
    // would have kept the pause in the first half as well.
    guide->main = engine::GameObject::Create("Main", guideObject);
    stack->Show(&openerA, A);
    gm->pause_ = true;
    stack->CloseMessageBox(R::Confirm);
    EXPECT_EQ(UIManager::Instance()->currentLayerType, eLayerType::MessageBox);
    EXPECT_TRUE(gm->pause_);
    EXPECT_TRUE(TopAssetUI::isShow);
}

TEST_F(WindowStackTest, ClosingTheMailBoxSavesOnlyWhenItAsksTo) {
    stack->Show(&openerA, K::MailBox);
    // Set once the mail box is already open. Closing A above it must leave the flag alone; closing
    // the mail box itself acts on the flag and clears it.
    MailBox::needToForceSave = true;
    stack->Show(&openerB, A);
    stack->CloseMessageBox(R::Confirm);
    EXPECT_TRUE(MailBox::needToForceSave) << "another window closed";
    stack->CloseMessageBox(R::Confirm);
    EXPECT_FALSE(MailBox::needToForceSave);
}

// All windows are hidden without a frame having run, so no closing animation is waited for. The
// stack's camera child must stay active, as later windows need it too.
TEST_F(WindowStackTest, CloseAllHidesEverythingWithoutResults) {
    stack->Show(&openerA, A);
    stack->Show(&openerB, B);
    stack->Show(&openerC, C);
    GameManager::Instance()->pause = true;
    stack->CloseAll();
    for (K k : {A, B, C}) EXPECT_FALSE(Window(k)->activeSelf());
    EXPECT_TRUE(stack->gameObject()->FindChild("Camera")->activeSelf());
    EXPECT_TRUE(openerA.results.empty() && openerB.results.empty() && openerC.results.empty());
    EXPECT_EQ(MessageBoxManager::depth, 0);
    EXPECT_FALSE(GameManager::Instance()->pause);
    EXPECT_EQ(EventMask(), Mask(eLayerType::UI));

    stack->Show(&openerA, A);
    // The opening has scheduled its focus change for the next frame. If CloseAll left that
    // pending, the mask would switch to MessageBox with no window open and the UI would take no
    // touches.
    stack->CloseAll();  // in the frame of the opening
    Frames(2);
    EXPECT_EQ(EventMask(), Mask(eLayerType::UI)) << "the opening's focus does not follow a window that is gone";
}

// An opener is optional and may die while its window is open. The close still has to remove the
// entry in both cases and just skip the call.
TEST_F(WindowStackTest, AResultGoesToNoOneWithoutALiveOpener) {
    stack->Show(nullptr, A);
    EXPECT_TRUE(stack->IsShowMessageBox(A));
    stack->CloseMessageBox(R::Confirm);
    EXPECT_FALSE(stack->IsActiveMessageBox());

    auto gone = std::make_unique<Opener>();
    stack->Show(gone.get(), A);
    gone.reset();
    stack->CloseMessageBox(R::Confirm);  // must not call the destroyed opener
    EXPECT_FALSE(stack->IsActiveMessageBox());
}

TEST_F(WindowStackTest, EveryKindHasItsWindowAndAnUnbuiltOneOpensAndClosesNormally) {
    for (K kind : codec::EnumValues<K>()) {
        if (kind == K::None) continue;
        engine::GameObject* w = Window(kind);
        ASSERT_NE(w, nullptr) << codec::EnumName(kind);
        EXPECT_FALSE(w->activeSelf());
        // The second child is the body that is scaled by the animations and moved between layers,
        // so every window needs one.
        EXPECT_NE(w->GetChild(1), nullptr);
    }
    EXPECT_EQ(Window(K::None), nullptr);
    stack->Show(&openerA, K::GuildGift);
    stack->CloseMessageBox(R::Confirm);
    ASSERT_EQ(openerA.results.size(), 1u);
    EXPECT_EQ(openerA.results[0].kind, K::GuildGift);
}

TEST_F(WindowStackTest, TypedFormsFillTheKindTheCallerAskedFor) {
    // The reset throws away the UI the fixture built, so the windows can be made again from the
    // recording templates. They are registered before Build, and root and stack are fetched anew
    // because the old pointers are no longer valid.
    engine::Engine::Reset();
    RegisterWindow<ProfileWindow>(K::ShowUserInfo);
    RegisterWindow<ProfileWindow>(K::ShowUserInfo2);
    RegisterWindow<ItemWindow>(K::ItemReinforce);
    RegisterWindow<ItemWindow>(K::HeroReset);
    root = GameUI::Build();
    stack = MessageBoxManager::Instance();

    DataManager::settedMainServer = 7;
    // The three forms differ in what they fill in. The short one passes main server 0 on as it is
    // with type Normal, the one with a type turns 0 into the player's own server, here 7, and the
    // one with a bool sets the cache flag.
    stack->Show(&openerA, K::ShowUserInfo, 42);
    stack->Show(&openerA, K::ShowUserInfo, 43, 0, eUserInfoType::Island);
    stack->Show(&openerA, K::ShowUserInfo, 44, true);
    auto* profile = Window(K::ShowUserInfo)->GetComponent<ProfileWindow>();
    ASSERT_EQ(profile->calls.size(), 3u);
    EXPECT_EQ(profile->calls[0].mainServer, 0);
    EXPECT_EQ(profile->calls[0].type, eUserInfoType::Normal);
    EXPECT_EQ(profile->calls[1].mainServer, 7) << "main server 0 means the player's own";
    EXPECT_EQ(profile->calls[1].type, eUserInfoType::Island);
    EXPECT_TRUE(profile->calls[2].cache);

    DataManager::settedMainServer = 30;  // group 5: the profile object is ShowUserInfo2
    // The arguments must follow the substitution: the call names ShowUserInfo, but the window that
    // was really opened is the one to be filled.
    stack->Show(&openerA, K::ShowUserInfo, 45);
    ASSERT_EQ(Window(K::ShowUserInfo2)->GetComponent<ProfileWindow>()->calls.size(), 1u);

    auto item = std::shared_ptr<ItemInfo>();
    stack->Show(&openerA, K::ItemReinforce, item);
    stack->Show(&openerA, K::ItemReinforce, item, true);
    auto* reinforce = Window(K::ItemReinforce)->GetComponent<ItemWindow>();
    // Without a flag the window gets socket false and arrow true. The caller's true goes to
    // socket, and arrow stays true. The one-item form must not be called as well.
    EXPECT_EQ(reinforce->flags, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
    EXPECT_EQ(reinforce->plain, 0);

    // An unlisted kind is still opened and stacked, but none of its Show forms runs, so a new item
    // window has to be added to the stack's list to get its data.
    stack->Show(&openerA, K::HeroReset, item);  // the item form does not list HeroReset
    auto* unlisted = Window(K::HeroReset)->GetComponent<ItemWindow>();
    EXPECT_TRUE(stack->IsShowMessageBox(K::HeroReset));
    EXPECT_EQ(unlisted->plain, 0);
    EXPECT_TRUE(unlisted->flags.empty());
}

TEST_F(WindowStackTest, TheOkBoxIsFilledOnlyByTheTextForm) {
    auto* box = Window(K::SimpleOK)->GetComponent<SimpleOK>();
    ASSERT_NE(box, nullptr);
    // The plain form opens the box without touching its message. The text form sets the message
    // and also the caption of the button.
    stack->Show(&openerA, K::SimpleOK);
    EXPECT_EQ(box->message->text(), "");
    stack->CloseAll();
    stack->Show(&openerA, K::SimpleOK, "도움말");
    EXPECT_EQ(box->message->text(), "도움말");
    EXPECT_EQ(box->ok->text(), "확인");
}

TEST_F(WindowStackTest, ActivePopupKindReturnsToTheWindowsWhileAnyIsOpen) {
    stack->Show(&openerA, A);
    ui->SetCurrentActivePopupType(eActivePopupType::Popup);
    EXPECT_EQ(ui->GetCurrentActivePopupType(), eActivePopupType::Popup);
    // Setting None while a window is open falls back to MessageBox, so closing a popup above the
    // windows does not make the UI look free. Only the last close gives None.
    ui->SetCurrentActivePopupType(eActivePopupType::None);
    EXPECT_EQ(ui->GetCurrentActivePopupType(), eActivePopupType::MessageBox);
    stack->CloseMessageBox(R::Confirm);
    EXPECT_EQ(ui->GetCurrentActivePopupType(), eActivePopupType::None);
}

// ---- window animations

TEST_F(WindowStackTest, AnimationsScaleTheBodyAndHideAClosedWindowAtTheEnd) {
    engine::GameObject* body = Window(A)->GetChild(1);
    stack->Show(&openerA, A);
    // 0.4 s covers a whole opening, so the scale must sit exactly at the curve's end value.
    // Closing ends at the curve's start value, and the window is hidden only then.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(body->transform().localScale().x, ui->animationOpenCurve.Evaluate(1));
    stack->Show(&openerB, B);
    stack->CloseMessageBox(R::Confirm);
    Seconds(0.4);
    EXPECT_EQ(EventMask(), Mask(eLayerType::MessageBox)) << "one window is still open";
    stack->CloseMessageBox(R::Confirm);
    Seconds(0.1);
    EXPECT_TRUE(Window(A)->activeSelf()) << "still shrinking";
    Seconds(0.3);
    EXPECT_FALSE(Window(A)->activeSelf());
    EXPECT_FLOAT_EQ(body->transform().localScale().x, ui->animationOpenCurve.Evaluate(0));
}

TEST_F(WindowStackTest, AWindowOpenedAgainWhileClosingStaysOpen) {
    stack->Show(&openerA, A);
    Seconds(0.4);
    stack->CloseMessageBox(R::Confirm);
    Seconds(0.1);
    stack->Show(&openerA, A);
    // The reopening comes 0.1 s into the closing. Half a second is more than the rest of that
    // closing needs, so a hide left over from it would show up here.
    Seconds(0.5);
    EXPECT_TRUE(Window(A)->activeSelf());
    EXPECT_TRUE(stack->IsShowMessageBox(A));
    EXPECT_FLOAT_EQ(Window(A)->GetChild(1)->transform().localScale().x, ui->animationOpenCurve.Evaluate(1));
}

// Eight animations can run at once. The ninth takes over slot 0, which stops body 0 at its current
// scale, while bodies 1 to 8 finish.
TEST_F(WindowStackTest, ANinthAnimationTakesTheFirstSlot) {
    std::vector<engine::GameObject*> bodies;
    for (int i = 0; i < 9; ++i) {
        std::string name = "w";
        name += std::to_string(i);
        engine::GameObject* go = engine::GameObject::Create(name, root);
        bodies.push_back(engine::GameObject::Create("body", go));
        go->SetActive(false);
    }
    for (int i = 0; i < 8; ++i) ui->PopupAnimation(bodies[i]->parent(), bodies[i], PopupAnimationType::Open);
    // A few frames bring body 0 partway through its opening, so the scale noted next is one that a
    // still running animation would change.
    Frames(3);
    const float stoppedAt = bodies[0]->transform().localScale().x;
    ui->PopupAnimation(bodies[8]->parent(), bodies[8], PopupAnimationType::Open);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bodies[0]->transform().localScale().x, stoppedAt) << "stopped where it was";
    for (int i = 1; i < 9; ++i) EXPECT_FLOAT_EQ(bodies[i]->transform().localScale().x, ui->animationOpenCurve.Evaluate(1));
}
