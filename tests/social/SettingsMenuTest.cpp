// The settings menu, its option windows and the coupon window: rows that show the stored value and store
// only on apply, what each window does after applying, the menu's credit button, and the coupon code's
// checks and answers with their mails.
#include "core/GameOption.h"
#include "core/SoundManager.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "quests/ProgressWindowsFixture.h"
#include "server/AccountRecords.h"
#include "social/settings/OptionButton.h"
#include "social/settings/OptionItem.h"
#include "social/settings/Setting.h"
#include "phone/Clipboard.h"
#include "phone/WebView.h"
#include "server/TimeManager.h"
#include "social/Notice.h"
#include "server/SystemPopupManager.h"
#include "social/settings/SettingAccount.h"
#include "social/settings/SettingContact.h"
#include "social/settings/SettingCoupon.h"
#include "social/settings/SettingGame.h"
#include "social/settings/SettingNicknamePay.h"
#include "social/settings/SettingUserIcon.h"
#include "social/settings/SettingUserInfo.h"
#include "social/settings/UserIconItem.h"
#include "social/settings/SettingLanguage.h"
#include "social/settings/SettingPerformance.h"
#include "social/settings/SettingPush.h"
#include "social/settings/SettingSound.h"
#include "social/settings/SettingsScene.h"
#include "ui/SimpleConfirm.h"
#include "ui/SimpleOK.h"
#include "widgets/Slider.h"
#include "widgets/TextInput.h"

namespace {

using K = eMessageBoxType;
using O = eOptionType;

// The text table keeps the texts' line breaks as "\n".
class SettingsMenuTest : public ProgressWindowsTest {
protected:
    void SetUp() override {
        SettingsScene::RegisterTemplates();  // before the stack wakes and makes its windows
        ProgressWindowsTest::SetUp();
    }
    void TearDown() override {
        SystemPopupManager::isShow = false;  // the re-login popup of a deleted account
        ProgressWindowsTest::TearDown();
    }
    static OptionItem* Row(OptionWindow* w, size_t i) { return w->option.at(i).get(); }
    // One flag per button in row order; comparing the whole vector also shows that no second
    // button stayed selected.
    static std::vector<bool> Selected(OptionItem* row) {
        std::vector<bool> out;
        for (const auto& b : row->optionButton) out.push_back(b->IsSelected());
        return out;
    }
    static void Tap(OptionItem* row, size_t button) { row->optionButton.at(button)->OnClick_Item(); }
    // Reads the settings directly, under the option's enum name, and gives -1 when nothing was
    // stored, so a default cannot pass for a stored value.
    static int Stored(O option) { return engine::Settings::GetInt(std::string(codec::EnumName(option)), -1); }
    // Message boxes come in two kinds, so both are tried; an empty result can also mean that no
    // box is open or that the top one is neither kind.
    std::string TopMessage() {
        engine::GameObject* go = stack->GetCurrentMessageBoxObject();
        if (auto* ok = go ? go->GetComponent<SimpleOK>() : nullptr) return Text(ok->message);
        if (auto* c = go ? go->GetComponent<SimpleConfirm>() : nullptr) return Text(c->message);
        return "";
    }
};

// A tap changes just the selection in the open row. OnClick_Apply is what writes the options, and
// a window opened again reads the stored values afresh, so a cancelled tap leaves no trace.
TEST_F(SettingsMenuTest, ARowShowsTheStoredValueAndStoresOnlyWhenItsWindowApplies) {
    GameOption::SetOptionValue(O::GameGraphics, 0);
    auto* w = Open<SettingPerformance>(K::SettingPerformance);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "게임 성능");
    EXPECT_EQ(Text(Row(w, 1)->title), "FPS");
    EXPECT_EQ(Text(Row(w, 1)->optionButton[2]->label), "60 프레임");
    EXPECT_EQ(Selected(Row(w, 0)), (std::vector<bool>{true, false, false}));

    Tap(Row(w, 0), 2);
    EXPECT_EQ(Selected(Row(w, 0)), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Stored(O::GameGraphics), 0) << "a tap stores nothing";
    stack->OnClick_Cancel();
    EXPECT_EQ(GameOption::GetOptionValue(O::GameGraphics), 0);

    w = Open<SettingPerformance>(K::SettingPerformance);
    EXPECT_EQ(Selected(Row(w, 0)), (std::vector<bool>{true, false, false})) << "the cancelled tap is gone";
    Tap(Row(w, 0), 1);
    w->OnClick_Apply();
    EXPECT_EQ(Stored(O::GameGraphics), 1);
    EXPECT_EQ(Stored(O::GameFPS), 2) << "the unchanged rows are stored too";
    EXPECT_FALSE(stack->IsActiveMessageBox());
}

TEST_F(SettingsMenuTest, ThePushWindowStoresAndStaysOpen) {
    auto* w = Open<SettingPush>(K::SettingPush);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(Row(w, 0)->optionButton[0]->label), "켜기");
    // The value stored is the button's index. Index 0 carries the label for on here, so this tap
    // picks the other choice; in the sound window's music row, 0 is off instead.
    Tap(Row(w, 0), 1);
    w->OnClick_Apply();
    EXPECT_EQ(Stored(O::PushArlamOnOff), 1);
    EXPECT_TRUE(stack->IsShowMessageBox(K::SettingPush));
}

TEST_F(SettingsMenuTest, TheLanguageIsStoredOnlyAfterTheRestartIsConfirmed) {
    auto* w = Open<SettingLanguage>(K::SettingLanguage);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(Row(w, 0)->optionButton[19]->label), "터키어");
    Tap(Row(w, 0), 2);
    // Apply does not store yet: it puts a restart question on top of the window, and the choice
    // waits in the row meanwhile.
    w->OnClick_Apply();
    EXPECT_EQ(TopMessage(), "선택한 언어를 적용하기 위해 게임을 다시 실행해야합니다.\n적용 후 게임을 종료할까요?");
    stack->OnClick_Cancel();
    EXPECT_EQ(GameOption::GetOptionValue(O::GameLanguage), 1);
    EXPECT_TRUE(stack->IsShowMessageBox(K::SettingLanguage));

    // No second tap is needed: the row kept button 2 through the cancelled question, and
    // confirming now stores that index.
    w->OnClick_Apply();
    stack->OnClick_Confirm();
    EXPECT_EQ(Stored(O::GameLanguage), 2);
}

TEST_F(SettingsMenuTest, TheGameWindowStoresItsSwitchesAndTheSaveTimerFollows) {
    auto* w = Open<SettingGame>(K::SettingGame);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->swaitchAppOptionTitle), "앱 전환 시\n일시 정지");
    EXPECT_TRUE(w->hibernationToggle->value()) << "on before any change";
    EXPECT_FALSE(w->toggleDisplay->value());
    EXPECT_FLOAT_EQ(Row(w, 4)->slider->value(), 0.2f);
    EXPECT_EQ(Text(Row(w, 0)->optionButton[1]->label), "1분");

    // Button 2 stores the index 2, and the save timer becomes 180 s, that is 3 minutes. The index
    // is thus not the number of minutes, although button 1 does read 1 minute.
    Tap(Row(w, 0), 2);
    w->hibernationToggle->Set(false, false);
    w->toggleDisplay->Set(true, false);
    w->OnClick_Apply();
    EXPECT_EQ(Stored(O::AutoSaveDelay), 2);
    EXPECT_FLOAT_EQ(data->SAVE_TIME_DELAY, 180.0f);
    EXPECT_EQ(Stored(O::HibernationEnable), 0);
    EXPECT_EQ(Stored(O::SeasonBestUserDisplay), 1);
    EXPECT_EQ(Stored(O::ShowCombatText), 1);
    EXPECT_EQ(Stored(O::SwitchAppOnPause), 1);
}

TEST_F(SettingsMenuTest, TheSoundWindowStopsAndStartsTheMusic) {
    SoundManager* sound = SoundManager::Instance();
    // Music has to be playing first; otherwise the check that applying stops it would pass without
    // proving anything.
    sound->PlayBGM("", 0, true, 0.3f);
    ASSERT_TRUE(sound->bgm && sound->bgm->isPlaying());

    auto* w = Open<SettingSound>(K::SettingSound);
    ASSERT_TRUE(w);
    EXPECT_EQ(Selected(Row(w, 2)), (std::vector<bool>{false, true}));
    // Row 2 is the music switch: button 0 stores 0 and stops the music, button 1 starts it again.
    Tap(Row(w, 2), 0);
    w->OnClick_Apply();
    EXPECT_EQ(Stored(O::BackgroundSoundOnOff), 0);
    EXPECT_FALSE(sound->bgm->isPlaying());
    EXPECT_FALSE(stack->IsActiveMessageBox());

    w = Open<SettingSound>(K::SettingSound);
    Tap(Row(w, 2), 1);
    // The test makes no PlayBGM call here: applying the switch restarts the music by itself.
    w->OnClick_Apply();
    EXPECT_TRUE(sound->bgm->isPlaying());
}

TEST_F(SettingsMenuTest, TheMenuShowsTheCreditButtonByLanguageAndOpensItsWindows) {
    struct Case {
        int gameLanguage;  // the option; 0 follows the device
        engine::SystemLanguage device;
        bool shown;
        std::string label;
    };
    // A set option wins over the device: 3 hides the button although the device is English. With 0
    // the device decides, and Simplified Chinese hides the button while German shows it. Option 1
    // also swaps the label for the terms of use.
    const Case cases[] = {
        {1, engine::SystemLanguage::Korean, true, "이용 약관"},
        {2, engine::SystemLanguage::Korean, true, "Credit"},
        {3, engine::SystemLanguage::English, false, "Credit"},
        {0, engine::SystemLanguage::ChineseSimplified, false, "Credit"},
        {0, engine::SystemLanguage::German, true, "Credit"},
    };
    for (const Case& c : cases) {
        GameOption::SetOptionValue(O::GameLanguage, c.gameLanguage);
        engine::Application::SetSystemLanguage(c.device);
        auto* menu = Open<Setting>(K::Setting);
        ASSERT_TRUE(menu);
        menu->creditLabel->SetText("Credit");  // the layout's label, which only Korean replaces
        // Open has already shown the menu once and may have replaced the label, so the menu is
        // shown again after the reset.
        menu->Show();
        EXPECT_EQ(menu->credit->gameObject()->activeSelf(), c.shown) << c.gameLanguage;
        EXPECT_EQ(Text(menu->creditLabel), c.label) << c.gameLanguage;
        EXPECT_FALSE(menu->push->isEnabled());
        stack->CloseAll();
    }
    // The loop ended with the option at 0 and a German device, so Korean is set again for the
    // label checked below.
    GameOption::SetOptionValue(O::GameLanguage, 1);
    auto* menu = Open<Setting>(K::Setting);
    EXPECT_EQ(Text(menu->buttonLabel[3]), "사운드");
    menu->OnClick_Sound();
    EXPECT_TRUE(stack->IsShowMessageBox(K::SettingSound));
}

TEST_F(SettingsMenuTest, TheAccountWindowShowsAndCopiesTheAccountNumberNeverTheDeviceIdentifier) {
    user->userSaveData.no = 4821;
    auto* w = Open<SettingAccount>(K::SettingAccount);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->optionLabel[0]), "4821");
    EXPECT_EQ(Text(w->optionLabel[2]), "구글 플레이 로그인");
    w->OnClick_CopyUserID();
    EXPECT_EQ(phone::Clipboard::GetText(), "4821");
    EXPECT_EQ(CenterToastText(), "텍스트가 복사 되었습니다.");
    const std::string device = DataManager::GetUserID();
    // An empty identifier would be found at position 0 of every label and fail the loop below for
    // the wrong reason.
    ASSERT_FALSE(device.empty());
    for (const auto& label : w->optionLabel) EXPECT_EQ(Text(label).find(device), std::string::npos);
}

TEST_F(SettingsMenuTest, DeletingTheAccountEndsAtTheReLoginPopupOrAnErrorToast) {
    // The nickname is stored under a key made of a server prefix, the player's identifier and a
    // suffix. Planting one under exactly this key lets the test see whether the deletion clears
    // it.
    const std::string key = "MainServer5" + DataManager::GetUserID() + "_Nickname";
    engine::Settings::SetString(key, "Hero");
    auto* w = Open<SettingAccount>(K::SettingAccount);
    w->OnClick_DeleteAccount();
    EXPECT_EQ(TopMessage(), "계정을 삭제하면 현재 계정은 더 이상 복구할 수 없습니다.\n\n정말 삭제할까요?");
    stack->OnClick_Confirm();  // the server cannot be reached here: the call fails
    Seconds(0.5);
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.");
    EXPECT_EQ(engine::Settings::GetString(key), "Hero");

    // The success answer is given by hand. It is this answer, not the confirmation, that clears
    // the local nickname and raises the popup; the failed call above left the name in place.
    w->OnResult(eServerAPIType::DeleteAccount, eServerResult::OK, std::any(std::string("OK")));
    EXPECT_EQ(engine::Settings::GetString(key), "");
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::NeedToReLogin);
}

TEST_F(SettingsMenuTest, TheContactWindowAsksForAnAddressWithAnAtAndKeepsItForNextTime) {
    struct Case {
        std::string mail, text, toast;
    };
    // The address is checked before the text: an empty one and one without an @ give the same
    // toast even though a text is there. a@b already passes, and then the text must not be empty.
    const Case cases[] = {
        {"", "help", "이메일 주소를 입력해주세요."},
        {"player.example", "help", "이메일 주소를 입력해주세요."},
        {"a@b", "", "문의 내용을 작성해주세요."},
        {"a@b", "help", ""},  // sent; the server cannot be reached here
    };
    for (const Case& c : cases) {
        auto* w = Open<SettingContact>(K::SettingContact);
        ASSERT_TRUE(w);
        // The label is shared by the cases, so it is emptied to let an empty text mean that this
        // case raised no toast. It can be null, hence the check.
        if (auto* l = Toast::Instance()->centerLabel.get()) l->SetText("");
        w->inputEmail->SetValue(c.mail, false);
        w->inputContent->SetValue(c.text, false);
        w->OnClick_Send();
        Seconds(0.5);
        EXPECT_EQ(CenterToastText(), c.toast) << c.mail << "/" << c.text;
        stack->CloseAll();
    }
    // The last case got no success answer from the server, yet its address is remembered; the text
    // is not.
    auto* w = Open<SettingContact>(K::SettingContact);
    EXPECT_EQ(w->inputEmail->value(), "a@b");
    EXPECT_EQ(w->inputContent->value(), "");

    // A failed send keeps the window and the texts, and the button can be pressed again.
    w->inputContent->SetValue("help", false);
    // Disabled by hand to stand for a send under way, so that the check below shows the failed
    // answer enabling it again.
    w->sendButton->SetIsEnabled(false);
    w->OnResult(eServerAPIType::SendContact, eServerResult::ERROR, std::any());
    EXPECT_TRUE(w->sendButton->isEnabled());
    EXPECT_EQ(w->inputContent->value(), "help");
    EXPECT_TRUE(stack->IsShowMessageBox(K::SettingContact));
    w->OnResult(eServerAPIType::SendContact, eServerResult::OK, std::any(std::string("OK")));
    EXPECT_EQ(CenterToastText(), "문의가 발송되었습니다.");
    EXPECT_FALSE(stack->IsActiveMessageBox());
}

TEST_F(SettingsMenuTest, TheNoticeOpensFromTheMenuAndHoldsTheSyncWindowFor3SecondsAfterClosing) {
    auto* menu = Open<Setting>(K::Setting);
    ASSERT_TRUE(menu);
    menu->OnClick_Notice();
    Notice* notice = Notice::Existing();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(stack->IsShowMessageBox(K::Notice));
    Seconds(0.4);
    ASSERT_TRUE(notice->webView);
    EXPECT_TRUE(notice->webView->isShown());
    EXPECT_NE(notice->webView->url().find("/Patch/?lang="), std::string::npos) << notice->webView->url();
    EXPECT_NE(notice->webView->url().find("&Mode=Notice&OS="), std::string::npos);
    // isOpened goes with holding back the sync window, while isShow tells whether the notice is on
    // screen. Closing clears isShow at once and isOpened after a delay.
    EXPECT_TRUE(Notice::isOpened);
    EXPECT_FALSE(TimeManager::Instance()->CanOpenSyncToServerWindow());

    notice->OnClick_Close();
    EXPECT_FALSE(notice->isShow);
    EXPECT_FALSE(notice->webView->isShown());
    EXPECT_FALSE(stack->IsShowMessageBox(K::Notice));
    stack->CloseAll();
    // The two checks, 2.5 s and 3.5 s after closing, lie on either side of the 3 s.
    Seconds(2.5);
    EXPECT_TRUE(Notice::isOpened) << "still held 2.5 s after closing";
    EXPECT_FALSE(TimeManager::Instance()->CanOpenSyncToServerWindow());
    Seconds(1);
    EXPECT_FALSE(Notice::isOpened);
    EXPECT_TRUE(TimeManager::Instance()->CanOpenSyncToServerWindow());
}

TEST_F(SettingsMenuTest, ASystemPopupHidesAnOpenNotice) {
    stack->Show(nullptr, K::Notice, std::string("http://127.0.0.1/Patch/"));
    Seconds(0.4);
    Notice* notice = Notice::Existing();
    ASSERT_TRUE(notice && notice->webView);
    ASSERT_TRUE(notice->webView->isShown());
    // Showing the popup has to hide both the notice and its web view; the two are separate states
    // and are checked separately.
    SystemPopupManager::Instance()->Show(eSystemPopupType::NeedToReLogin, "", "", "", "", "");
    EXPECT_FALSE(notice->IsShow());
    EXPECT_FALSE(notice->webView->isShown());
}

// Adds to the settings fixture what the coupon tests share: opening the window, typing a code and
// building a server answer. The code checks run through OnClick_Ok and the answers through
// OnResult, so no server is needed.
class CouponWindowTest : public SettingsMenuTest {
protected:
    SettingCoupon* OpenCoupon() { return Open<SettingCoupon>(K::SettingCoupon); }
    static void Type(SettingCoupon* w, const std::string& text) { w->couponInput->SetValue(text, false); }
    static CouponResultClass Reply(eCouponResult result, int type) {
        CouponResultClass r;
        r.result = result;
        r.couponType = type;
        return r;
    }
};

TEST_F(CouponWindowTest, TheCodeIsCheckedBeforeItIsSent) {
    struct Case {
        std::string typed;
        std::string toast;  // "" when the code is sent
        std::string fieldAfter;
    };
    // A code has exactly six characters: five and seven are both refused. A blank is taken out of
    // the field but the code is not sent, so QX 47TK becomes QX47TK and waits for another tap. A
    // special character is reported and left in the field. Text from the first line break on is
    // cut off before the length counts, so QX47TK followed by a break and ZZ is sent as six
    // characters.
    const Case cases[] = {
        {"QX 47TK", "공백은 포함될 수 없습니다.", "QX47TK"},
        {"QX47T!", "특수 문자는 입력할 수 없습니다.", "QX47T!"},
        {"QX47T", "쿠폰 번호를 입력하세요.", "QX47T"},
        {"QX47TKA", "쿠폰 번호를 입력하세요.", "QX47TKA"},
        {"QX47TK\r\nZZ", "", "QX47TK"},
        {"QX47TK\nZZ", "", "QX47TK"},
    };
    for (const Case& c : cases) {
        SettingCoupon* w = OpenCoupon();
        ASSERT_TRUE(w);
        if (auto* l = Toast::Instance()->centerLabel.get()) l->SetText("");
        Type(w, c.typed);
        w->OnClick_Ok();
        EXPECT_EQ(CenterToastText(), c.toast) << c.typed;
        EXPECT_EQ(w->couponInput->value(), c.fieldAfter) << c.typed;
        stack->CloseAll();
    }
}

TEST_F(CouponWindowTest, EachAnswerShowsItsMessageAndATypeOneCouponWritesTwoMails) {
    struct Case {
        eCouponResult result;
        int type;
        std::string message;
        size_t mails;
    };
    // Ok with type 2 shows the same message as type 1 but adds nothing to the local mails; type 1
    // adds two. Type 1 has to stand last because the checks after the loop read the mails it left.
    const Case cases[] = {
        {eCouponResult::NotTerm, 0, "사용 가능한 조건에 해당되지 않습니다.", 0},
        {eCouponResult::NotValid, 0, "쿠폰 번호가 올바르지 않습니다.", 0},
        {eCouponResult::Expired, 0, "쿠폰 유효기간이 지났습니다.", 0},
        {eCouponResult::Used, 0, "이미 사용된 쿠폰입니다.", 0},
        {eCouponResult::Overlap, 0, "현재 계정에 중복 사용 가능한 쿠폰이 아닙니다.", 0},
        {eCouponResult::Ok, 2, "아이템이 우편함으로 발송되었습니다.", 0},
        {eCouponResult::Ok, 1, "아이템이 우편함으로 발송되었습니다.", 2},
    };
    for (const Case& c : cases) {
        user->mailData.mailList.clear();
        SettingCoupon* w = OpenCoupon();
        Type(w, "QX47TK");
        w->OnResult(eServerAPIType::RequestCoupon, eServerResult::OK, std::any(Reply(c.result, c.type)));
        EXPECT_EQ(TopMessage(), c.message);
        // An accepted code is cleared from the field, while a refused one stays.
        EXPECT_EQ(w->couponInput->value(), c.result == eCouponResult::Ok ? "" : "QX47TK");
        EXPECT_EQ(user->mailData.mailList.size(), c.mails);
        stack->CloseAll();
    }
    const MailList& mails = user->mailData.mailList;
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].title, "쿠폰 보상");
    ASSERT_EQ(mails[0].assetList.size(), 1u);
    EXPECT_EQ(mails[0].assetList[0].assetType, eAssetType::Jewel);
    EXPECT_EQ(mails[0].assetList[0].amount, 5000);
    EXPECT_EQ(mails[1].title, "쿠폰 보상");
    ASSERT_EQ(mails[1].assetList.size(), 3u);
    const eItemID ids[] = {eItemID::AssassinSword, eItemID::Bow, eItemID::Staff};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mails[1].assetList[i].itemID, ids[i]);
        EXPECT_EQ(mails[1].assetList[i].itemQuility, eItemQuality::S);
        EXPECT_EQ(mails[1].assetList[i].amount, 1);
    }

    // A failed call re-enables the button and keeps the code, with no message.
    SettingCoupon* w = OpenCoupon();
    Type(w, "QX47TK");
    // Without this the button would be enabled anyway, and the check below would pass whatever
    // OnResult did.
    w->button->SetIsEnabled(false);
    w->OnResult(eServerAPIType::RequestCoupon, eServerResult::ERROR, std::any());
    EXPECT_TRUE(w->button->isEnabled());
    EXPECT_EQ(w->couponInput->value(), "QX47TK");
    EXPECT_TRUE(stack->IsShowMessageBox(K::SettingCoupon));
}

// The nickname's width is its printed width at the field's font size 20: Latin letters 10, digits 11,
// Hangul 20; at least 29 and at most 114.
TEST_F(SettingsMenuTest, TheNicknameIsCheckedByItsPrintedWidth) {
    struct Case {
        std::string typed;
        std::string toast;  // "" when accepted
    };
    // The limits fall between neighbouring cases: two Latin letters make 20 and fail, three make
    // 30 and pass the minimum of 29; eleven make 110 and pass, twelve make 120 and exceed 114.
    // Five Hangul letters make 100, six make 120. The last two names are refused for their
    // characters, not their width.
    const Case cases[] = {
        {"ab", "닉네임이 너무 짧습니다."},       // 20
        {"가", "닉네임이 너무 짧습니다."},       // 20
        {"abc", ""},                              // 30
        {"가나", ""},                             // 40: two wide letters pass where two narrow ones do not
        {"abcdefghijk", ""},                      // 110
        {"abcdefghijkl", "닉네임이 너무 깁니다."},  // 120
        {"가나다라마", ""},                       // 100
        {"가나다라마바", "닉네임이 너무 깁니다."},  // 120
        {"ab cd", "공백은 포함될 수 없습니다."},
        {"ab<cd", "특수 문자는 입력할 수 없습니다."},
    };
    // Four of the names are accepted at 500 jewels each, 2,000 in all, so this covers every
    // purchase.
    data->UpdateAsset(eAssetType::Jewel, 10000);
    for (const Case& c : cases) {
        auto* w = Open<SettingNicknamePay>(K::SettingNicknamePay);
        ASSERT_TRUE(w);
        if (auto* l = Toast::Instance()->centerLabel.get()) l->SetText("");
        // Read again for each case, since an accepted name lowers the balance for those after it.
        const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
        w->parts.nicknameInput->SetValue(c.typed, false);
        w->OnClick_Ok();
        EXPECT_EQ(CenterToastText(), c.toast) << c.typed;
        // An accepted name is stored, paid for and closes the window; a refused one costs nothing
        // and leaves the window open for another try.
        if (c.toast.empty()) {
            EXPECT_EQ(user->GetNickName(), c.typed);
            EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - 500) << c.typed;
            EXPECT_FALSE(stack->IsActiveMessageBox());
        } else {
            EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels) << c.typed;
            EXPECT_TRUE(stack->IsShowMessageBox(K::SettingNicknamePay));
        }
        stack->CloseAll();
    }
}

TEST_F(SettingsMenuTest, ThePaidNicknameWithoutTheJewelsOpensTheShortageWindowAndChangesNothing) {
    // UpdateAsset adds a difference, so this sets the balance to exactly 499, one jewel short of
    // the price of 500.
    data->UpdateAsset(eAssetType::Jewel, 499 - data->GetAssetAmount(eAssetType::Jewel));
    user->userSaveData.nickName = "Old";
    auto* w = Open<SettingNicknamePay>(K::SettingNicknamePay);
    w->parts.nicknameInput->SetValue("Newer", false);
    w->OnClick_Ok();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    EXPECT_EQ(user->GetNickName(), "Old");
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 499);
}

TEST_F(SettingsMenuTest, TheIconWindowsOpenWithTheStoredIconPicked) {
    user->userSaveData.portraitIndex = 7;
    auto* w = Open<SettingUserIcon>(K::SettingUserIcon);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->icons.iconList.size(), 52u);
    // Portrait numbers start at 1 and list indexes at 0: portrait 7 is iconList[6] with sprite
    // m_07, and picking iconList[11] below stores 12.
    EXPECT_TRUE(w->icons.iconList[6]->IsSelected());
    EXPECT_EQ(w->icons.iconList[6]->icon->spriteName(), "m_07");
    w->icons.iconList[11]->OnClick_Select();
    EXPECT_FALSE(w->icons.iconList[6]->IsSelected());
    w->OnClick_Ok();
    EXPECT_EQ(user->GetPortraitIndex(), 12);

    user->userSaveData.portraitIndex = 60;  // outside 1 to 52: nothing picked, confirming stores icon 1
    w = Open<SettingUserIcon>(K::SettingUserIcon);
    w->OnClick_Ok();
    EXPECT_EQ(user->GetPortraitIndex(), 1);

    user->userSaveData.portraitIndex = 3;
    auto* info = Open<SettingUserInfo>(K::SettingUserInfo);
    ASSERT_TRUE(info);
    info->parts.nicknameInput->SetValue("a b", false);
    info->OnClick_Ok();
    EXPECT_EQ(info->parts.nicknameInput->value(), "ab") << "the blank is taken out; the second tap checks the rest";
    // The first tap just cleans the field; no nickname is stored until a tap finds one that
    // passes.
    EXPECT_FALSE(user->IsSettingNickname());
    info->parts.nicknameInput->SetValue("abc", false);
    info->OnClick_Ok();
    EXPECT_TRUE(user->IsSettingNickname());
    EXPECT_EQ(user->GetNickName(), "abc");
    EXPECT_EQ(user->GetPortraitIndex(), 3);
}

}  // namespace
