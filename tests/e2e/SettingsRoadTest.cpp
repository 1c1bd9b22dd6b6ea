// The settings menu from the loaded game against the local server: the sound window turns the music off,
// and a coupon the server issued, typed in the coupon window, pays its two mails once.
#include "DevFamily.h"
#include "core/GameOption.h"
#include "core/SoundManager.h"
#include "e2e/LaunchFixture.h"
#include "engine/Settings.h"
#include "social/settings/OptionButton.h"
#include "social/settings/OptionItem.h"
#include "social/settings/Setting.h"
#include "social/settings/SettingCoupon.h"
#include "social/settings/SettingSound.h"
#include "ui/MessageBoxManager.h"
#include "ui/SimpleOK.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace {

// Both tests drive the real windows: a tap opens or confirms something, `Play` gives the game time
// to react, and `Top` tells which window is now in front.
class SettingsRoad : public LaunchFixture {
protected:
    template <class W>
    static W* Top() {
        // Null means either that no message box is open or that the current one has no `W`, so a
        // non-null result also proves which window is in front.
        engine::GameObject* go = MessageBoxManager::Instance()->GetCurrentMessageBoxObject();
        return go ? go->GetComponent<W>() : nullptr;
    }
    // A failed run is reported with `EXPECT_TRUE` because gtest's `ASSERT_` macros need a void
    // function; the caller has to check the returned pointer for null.
    Setting* OpenMenu() {
        UIManager::Instance()->OnClick_Setting();
        EXPECT_TRUE(run->Play(0.5)) << run->failure();
        return Top<Setting>();
    }
    // A touch on the control, as a finger's; it must reach it.
    static void Touch(engine::GameObject* control) {
        // A missed tap marks the test as failed but does not end it, so callers assert on the
        // window or state that the tap should lead to.
        EXPECT_EQ(widgets::Finger::Tap(control), widgets::eTouchOutcome::Reached) << widgets::Finger::PathOf(control);
    }
    static void Touch(const std::string& path) { Touch(widgets::Finger::Find(path)); }
    static int Mails(const std::string& title) {
        int n = 0;
        // Each exact title match adds 1, the comparison being a bool.
        for (const MailInfo& m : user()->mailData.mailList) n += m.title == title;
        return n;
    }
};

TEST_F(SettingsRoad, TheSoundWindowTurnsTheMusicOff) {
    LaunchToGame();
    SoundManager* sound = SoundManager::Instance();
    Setting* menu = OpenMenu();
    ASSERT_TRUE(menu);
    Touch("UI Root/MessageBoxManager/Setting/Body/Grid/Sound");
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    auto* window = Top<SettingSound>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(run->Play(0.1)) << run->failure();
    Touch(window->option.at(2)->optionButton.at(0)->button->gameObject());  // "끄기" of the music row
    Touch("UI Root/MessageBoxManager/SettingSound/Body/ButtonOK");
    ASSERT_TRUE(run->Play(1)) << run->failure();
    // The default of -1 tells a setting that was never written from a stored 0.
    EXPECT_EQ(engine::Settings::GetInt("BackgroundSoundOnOff", -1), 0);
    ASSERT_TRUE(sound->bgm);
    EXPECT_FALSE(sound->bgm->isPlaying());
    // A further 30 seconds of play give the music a chance to come back.
    ASSERT_TRUE(run->Play(30)) << run->failure();
    EXPECT_FALSE(sound->bgm->isPlaying()) << "the rotation does not start it again";
}

TEST_F(SettingsRoad, ATypeOneCouponPaysItsTwoMails) {
    ASSERT_TRUE(devserver::IssueCoupon(server.store(), {"QX47TK", 1, "2099-12-31 23:59:59", 10, 0}));
    LaunchToGame();
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean from here on: the texts are their keys
    Setting* menu = OpenMenu();
    ASSERT_TRUE(menu);
    Touch("UI Root/MessageBoxManager/Setting/Body/Grid/Coupon");
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    auto* window = Top<SettingCoupon>();
    ASSERT_TRUE(window);
    window->couponInput->SetValue("QX47TK");
    ASSERT_TRUE(run->Play(0.1)) << run->failure();
    Touch(window->button->gameObject());
    // Only a `SimpleOK` in front ends this wait; another kind of box would let it run out and
    // fail.
    ASSERT_TRUE(PlayUntil([] { return Top<SimpleOK>() != nullptr; }, 10)) << run->failure();
    EXPECT_EQ(Top<SimpleOK>()->message->text(), "아이템이 우편함으로 발송되었습니다.")
        << server.Count(41);
    ASSERT_EQ(Mails("쿠폰 보상"), 2);
    const MailInfo* jewels = nullptr;
    const MailInfo* items = nullptr;
    // The two mails are told apart by asset count, not by list order: the one with a single asset
    // goes to `jewels`, the other, with three, to `items`. Had both held one asset, `items` would
    // stay null and the next assertion would fail.
    for (const MailInfo& m : user()->mailData.mailList)
        if (m.title == "쿠폰 보상") (m.assetList.size() == 1 ? jewels : items) = &m;
    ASSERT_TRUE(jewels && items);
    EXPECT_EQ(jewels->assetList[0].assetType, eAssetType::Jewel);
    EXPECT_EQ(jewels->assetList[0].amount, 5000);
    // The size is asserted first because the lines below index up to 2.
    ASSERT_EQ(items->assetList.size(), 3u);
    EXPECT_EQ(items->assetList[0].itemID, eItemID::AssassinSword);
    EXPECT_EQ(items->assetList[1].itemID, eItemID::Bow);
    EXPECT_EQ(items->assetList[2].itemID, eItemID::Staff);

    // The same code again: this account has used it.
    MessageBoxManager::Instance()->OnClick_Confirm();
    // The first answer has to be gone before the second try, or the wait below would end at once
    // on the old `SimpleOK`. The coupon window is then in front again, so `window` is used once
    // more.
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    ASSERT_TRUE(Top<SettingCoupon>());
    window->couponInput->SetValue("QX47TK");
    Touch(window->button->gameObject());
    ASSERT_TRUE(PlayUntil([] { return Top<SimpleOK>() != nullptr; }, 10)) << run->failure();
    EXPECT_EQ(Top<SimpleOK>()->message->text(), "현재 계정에 중복 사용 가능한 쿠폰이 아닙니다.");
    // Still two in total: the refused attempt added no mail.
    EXPECT_EQ(Mails("쿠폰 보상"), 2);
}

}  // namespace
