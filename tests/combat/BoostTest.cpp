// The boost bar: switching each boost with its notice and effect, granting time from a saved end in the
// past, the tick every 120 frames that ends a boost, the control popup and the two windows that sell hours.
#include <string>

#include "BoostFixture.h"
#include "combat/BuffHourWindow.h"
#include "combat/BuffItem.h"
#include "combat/BuffItemControl.h"
#include "combat/BuffManager.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "heroes/CharacterInventoryUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

// Drives the boost icons through the bar singleton and reads the results back from the game speed,
// the toast label, the popups and the end times in the user's save. Time is simulated: the server
// clock starts at noon on 2024-03-10, tests move it by hand, and engine steps supply the frames on
// which the icons tick. A boost must be granted or switched on before its speed or popup is
// checked, since both depend on the icon's state.
class BoostTest : public BoostSceneTest {
protected:
    void SetUp() override {
        BoostSceneTest::SetUp();
        InventoryUI::Init();
        bar = BuffManager::Instance();
        game = GameManager::Instance();
        // The speed checks need a known starting value, whatever was set before.
        game->SetGameSpeed(GameManager::DEFAULT_GAME_SPEED);
    }
    static std::string ToastText() {
        // A missing label yields an empty text, so a notice check fails with a readable mismatch
        // instead of dereferencing null.
        widgets::Label* l = Toast::Instance()->normalLabel.get();
        return l ? l->text() : "";
    }
    BuffItem* Icon(eBuffMenuType type) { return bar->GetBuffItem(type); }
    static bool Shown(const BuffItem* icon) { return icon && icon->gameObject()->activeSelf(); }
    // Places the speed artifact at the level whose value is `level` hundredths.
    void SpeedArtifact(int level) { PlaceArtifact(eArtifactAbilityType::GameSpeedUpDurationIncrease, level); }
    // Moves the server clock on and steps until the next multiple of 120 frames has ticked.
    void AdvanceAndTick(int seconds) {
        // The offset counts from kNow, not from the current clock: 700 and then 1300 gives
        // 12:21:40, not 12:33:20. The clock has to move before the steps so that the tick sees the
        // new time.
        TimeManager::SetServerTime(Util::GetAddTime(kNow, seconds));
        // A run of 120 consecutive frames holds exactly one multiple of 120 wherever it starts;
        // from frame 130, steps 131 to 250 pass 240.
        for (int i = 0; i < BuffItem::TICK_FRAMES; ++i) engine::Engine::Step();
    }

    BuffManager* bar = nullptr;
    GameManager* game = nullptr;
};

TEST_F(BoostTest, TheBarHoldsThePauseIconFirstAndTheOverlayPausesThroughIt) {
    // Stops the test here if the bar is short, because index 0 is read next.
    ASSERT_GE(bar->buffItem.size(), 5u);
    EXPECT_EQ(bar->buffItem[0]->buffMenuType, eBuffMenuType::Pause);
    EXPECT_EQ(UIManager::Instance()->pauseIcon.get(), Icon(eBuffMenuType::Pause));
    BuffItem* pause = Icon(eBuffMenuType::Pause);
    pause->OnClick_Item();
    EXPECT_TRUE(UIManager::Instance()->pause);
    EXPECT_TRUE(game->IsPause());
    EXPECT_EQ(ToastText(), "게임이 일시 정지 되었습니다.");
    pause->OnClick_Item();
    EXPECT_FALSE(UIManager::Instance()->pause);
    EXPECT_EQ(ToastText(), "게임 일시 정지가 해제 되었습니다.");
}

TEST_F(BoostTest, EachBoostSwitchesWithItsNoticeAndEffect) {
    SpeedArtifact(1);  // 0.01 of speed bonus
    struct Case {
        eBuffMenuType type;
        bool triple;
        const char* on;
        const char* off;
        float speedOn;  // 0: the game speed is left alone
    };
    // With the 0.01 bonus, double speed is 2.5 x 1.01 = 2.525 and triple is 4 x 1.01 = 4.04. Speed
    // is reported as deactivated when switched off, the other boosts as paused.
    const Case cases[] = {
        {eBuffMenuType::Speed, false, "게임 속도 2배속이 활성화 되었습니다.", "게임 속도 2배속이 비활성화 되었습니다.", 2.525f},
        {eBuffMenuType::Speed, true, "게임 속도 3배속이 활성화 되었습니다.", "게임 속도 3배속이 비활성화 되었습니다.", 4.04f},
        {eBuffMenuType::AutoLevelUp, false, "자동 레벨업이 활성화 되었습니다.", "자동 레벨업이 일시정지 되었습니다.", 0},
        {eBuffMenuType::AutoExtract, false, "자동 아이템 분해가 활성화 되었습니다.", "자동 아이템 분해가 일시정지 되었습니다.", 0},
        {eBuffMenuType::StageGold2x, false, "스테이지 클리어 골드 획득 2배 버프가 활성화 되었습니다.",
         "스테이지 클리어 골드 획득 2배 버프가 일시정지 되었습니다.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(codec::EnumName(c.type)) + (c.triple ? " x3" : ""));
        BuffItem* icon = Icon(c.type);
        ASSERT_NE(icon, nullptr);
        // Must be set before switching on, since the notice and the speed both follow this flag.
        icon->is3xSpeed = c.triple;
        // This is the speed that switching off has to return to, and the one that boosts other
        // than Speed must leave untouched.
        game->SetGameSpeed(1.5f);
        icon->SetEnable(true, true);
        EXPECT_EQ(ToastText(), c.on);
        EXPECT_TRUE(icon->effect->activeSelf());
        EXPECT_FLOAT_EQ(game->GetGameSpeed(), c.speedOn > 0 ? c.speedOn : 1.5f);
        icon->SetEnable(false, true);
        EXPECT_EQ(ToastText(), c.off);
        EXPECT_FALSE(icon->effect->activeSelf());
        EXPECT_FLOAT_EQ(game->GetGameSpeed(), 1.5f);
        // The multiplier's sprite stays on the icon even after the boost is switched off.
        if (c.type == eBuffMenuType::Speed) {
            EXPECT_EQ(icon->icon->spriteName(), c.triple ? "icon_x3" : "icon_x2");
        }
    }
}

TEST_F(BoostTest, TheArtifactSpeedBonusCountsUpToThirtyPercent) {
    // Held at 0.3, the bonus gives 2.5 x 1.3 = 3.25 and 4 x 1.3 = 5.2; the full 0.5 would give
    // 3.75 and 6.
    SpeedArtifact(50);  // 0.5
    BuffItem* speed = Icon(eBuffMenuType::Speed);
    speed->Set3XSpeed(false);
    speed->SetEnable(true, false);
    EXPECT_FLOAT_EQ(game->GetGameSpeed(), 3.25f);
    speed->Set3XSpeed(true);
    // Switching on again without switching off first recomputes from the base speed, so the bonus
    // does not compound on the earlier 3.25.
    speed->SetEnable(true, false);
    EXPECT_FLOAT_EQ(game->GetGameSpeed(), 5.2f);
}

TEST_F(BoostTest, GrantingTimeAfterAStoredEndInThePastCountsFromNow) {
    UserSaveData& save = user->userSaveData;
    save.finishGoldBuffTime = "2024-03-09 12:00:00";  // ended a day ago
    save.finishSpeedTime = "2024-03-01 00:00:00";
    // Init has to follow the writes above, as it decides from the saved ends which icons show.
    bar->Init();
    EXPECT_FALSE(Shown(Icon(eBuffMenuType::StageGold2x)));
    EXPECT_FALSE(Shown(Icon(eBuffMenuType::Speed)));

    bar->AddBuff(eBuffMenuType::StageGold2x, 3600, false);
    // Counted from the stored end, the hour would finish at 13:00 on the 9th, still in the past.
    EXPECT_EQ(save.finishGoldBuffTime, "2024-03-10 13:00:00");
    EXPECT_TRUE(Shown(Icon(eBuffMenuType::StageGold2x)));
    EXPECT_TRUE(Icon(eBuffMenuType::StageGold2x)->enableBuff);

    // A first triple-speed grant with no speed time: shown with the icon's x2 mark (2.5), then the
    // store's switch on raises it to the triple speed.
    bar->AddBuff(eBuffMenuType::Speed, 1800, true);
    BuffItem* speed = Icon(eBuffMenuType::Speed);
    // Triple time has its own saved end, separate from finishSpeedTime.
    EXPECT_EQ(save.finish3xSpeedTime, "2024-03-10 12:30:00");
    EXPECT_TRUE(Shown(speed));
    EXPECT_TRUE(speed->is3xSpeed);
    EXPECT_FLOAT_EQ(game->GetGameSpeed(), 2.5f);
    speed->SetEnable(true, false);
    EXPECT_FLOAT_EQ(game->GetGameSpeed(), 4.0f);

    // More double time while triple time runs keeps the x3 mark.
    bar->AddBuff(eBuffMenuType::Speed, 3600, false);
    EXPECT_TRUE(speed->is3xSpeed);
    // The hour runs from now, not from the end of triple time at 12:30, so both run down side by
    // side.
    EXPECT_EQ(save.finishSpeedTime, "2024-03-10 13:00:00");
}

TEST_F(BoostTest, TheTickEvery120FramesEndsABoostWhoseTimeRanOut) {
    bar->AddBuff(eBuffMenuType::Speed, 600, true);   // triple until 12:10
    bar->AddBuff(eBuffMenuType::Speed, 1200, false);  // double until 12:20
    bar->AddBuff(eBuffMenuType::AutoExtract, 60, false);
    BuffItem* speed = Icon(eBuffMenuType::Speed);
    BuffItem* extract = Icon(eBuffMenuType::AutoExtract);
    speed->SetEnable(true, false);
    ASSERT_FLOAT_EQ(game->GetGameSpeed(), 4.0f);

    // Between ticks an expired boost still counts as switched on; the next tick ends it.
    TimeManager::SetServerTime(Util::GetAddTime(kNow, 90));
    // The clock is at 12:01:30, past the extract boost's end at 12:01 but well before either speed
    // end.
    int steps = 0;
    // The bound keeps a boost that never ends from hanging the test.
    while (extract->enableBuff && steps < 2 * BuffItem::TICK_FRAMES) {
        engine::Engine::Step();
        ++steps;
    }
    EXPECT_GT(steps, 0);
    // The loop leaves right after the frame that ended the boost, so that frame must be a tick.
    EXPECT_EQ(engine::Time::frameCount() % BuffItem::TICK_FRAMES, 0);
    engine::Engine::Step();
    EXPECT_FALSE(extract->enableBuff);
    EXPECT_FALSE(Shown(extract));
    EXPECT_EQ(speed->remainTime->text(), user->userSaveData.GetRemainTimeFor3xSpeed(true));

    // The triple time ends with double time left: x2 mark, the speed stays until switched again.
    AdvanceAndTick(700);
    // 12:11:40 lies between the triple end at 12:10 and the double end at 12:20.
    EXPECT_TRUE(Shown(speed));
    EXPECT_FALSE(speed->is3xSpeed);
    EXPECT_EQ(speed->icon->spriteName(), "icon_x2");
    EXPECT_FLOAT_EQ(game->GetGameSpeed(), 4.0f);
    speed->SetEnable(true, false);
    EXPECT_FLOAT_EQ(game->GetGameSpeed(), 2.5f);

    AdvanceAndTick(1300);
    EXPECT_FALSE(Shown(speed));
    EXPECT_FALSE(speed->enableBuff);
    // Running out of all speed time resets the speed at once, unlike the change from triple to
    // double above.
    EXPECT_FLOAT_EQ(game->GetGameSpeed(), 1.5f);
}

TEST_F(BoostTest, ThePopupSwitchesTheBoostWhileItsTimeKeepsFalling) {
    bar->AddBuff(eBuffMenuType::StageGold2x, 7200, false);
    BuffItem* gold = Icon(eBuffMenuType::StageGold2x);
    gold->OnClick_Item();
    ASSERT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::BuffItemControl));
    auto* popup = MessageBoxManager::Instance()->GetCurrentMessageBoxObject()->GetComponent<BuffItemControl>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->text(), "버프 아이템 설정");
    EXPECT_EQ(popup->info->text(), "종류: 스테이지 골드 획득 2배 버프\r\n남은 시간: " + gold->GetRemainTime());
    popup->OnClick_Disable();
    EXPECT_FALSE(gold->enableBuff);
    EXPECT_TRUE(Shown(gold));
    // Switching off does not touch the saved end, so time spent switched off is used up all the
    // same.
    EXPECT_EQ(user->userSaveData.finishGoldBuffTime, "2024-03-10 14:00:00");
    EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox());

    // No icon answers a tap while the hero equipment window is open.
    CharacterInventoryUI::show = true;
    // The boost still has time and its icon is visible, so only the flag can block this tap.
    gold->OnClick_Item();
    EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox());
    // The flag is static and would otherwise carry over and block taps in later tests.
    CharacterInventoryUI::show = false;
}

TEST_F(BoostTest, TheHourWindowsPriceAndGrantTheirBoost) {
    struct Case {
        eMessageBoxType kind;
        eAssetType currency;
        int hours;
        int64_t price;
        eBuffMenuType boost;
        std::string end;
    };
    // Jewels cost 20 an hour (3 x 20 = 60) and gold 15,000 (2 x 15,000 = 30,000). Each end is noon
    // plus the hours.
    const Case cases[] = {{eMessageBoxType::AutoLevelUp, eAssetType::Jewel, 3, 60, eBuffMenuType::AutoLevelUp, "2024-03-10 15:00:00"},
                          {eMessageBoxType::AutoExtract, eAssetType::Gold, 2, 30000, eBuffMenuType::AutoExtract, "2024-03-10 14:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(codec::EnumName(c.kind));
        MessageBoxManager::Instance()->Show(nullptr, c.kind);
        auto* w = MessageBoxManager::Instance()->GetCurrentMessageBoxObject()->GetComponent<BuffHourWindow>();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->minus->isEnabled());
        // Starts at 1 because the window opens on one hour, its minimum, which is why minus was
        // disabled.
        for (int i = 1; i < c.hours; ++i) w->OnClick_Plus();
        EXPECT_EQ(w->time->text(), std::to_string(c.hours) + " 시간");
        EXPECT_EQ(w->GetPrice(), c.price);
        w->OnClick_Minus();
        w->OnClick_Plus();
        EXPECT_TRUE(w->minus->isEnabled());

        // Short of the currency: the shortage window, nothing granted.
        data->UpdateAsset(c.currency, -data->GetAssetAmount(c.currency));
        w->OnClick_Start();
        EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::NotEnoughAssetConfirm));
        // Closes only the shortage window; the hour window behind it stays in use through w.
        MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
        EXPECT_FALSE(Shown(Icon(c.boost)));

        // The balance is zero here, so the 5 left over shows that exactly the price was taken.
        data->UpdateAsset(c.currency, c.price + 5);
        w->OnClick_Start();
        EXPECT_EQ(data->GetAssetAmount(c.currency), 5);
        EXPECT_TRUE(Shown(Icon(c.boost)));
        EXPECT_TRUE(Icon(c.boost)->enableBuff);
        EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox());
    }
    EXPECT_EQ(user->userSaveData.finishAutoLevelUpTime, cases[0].end);
    EXPECT_EQ(user->userSaveData.finishAutoExtractTime, cases[1].end);
    // Only the completed purchase counts its three hours; the refused start adds none.
    EXPECT_EQ(user->userSaveData.autoLevelUpTotalHour, 3);
}
