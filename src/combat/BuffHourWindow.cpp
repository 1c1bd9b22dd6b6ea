/*
 * Runs both hour-selling windows with one set of methods: the boost fixed by the subclass
 * constructor selects a row of kKinds, which supplies currency, price function, texts and the
 * UserData method to call. Build creates the widgets and ties the buttons to the handlers, and
 * Show resets the choice to one hour. Minus and Plus change hour and redraw; the price is worked
 * out from hour each time and is not stored. Start checks the funds, charges them, extends the
 * boost and closes the window.
 */
#include "combat/BuffHourWindow.h"

#include <cmath>

#include "combat/BuffManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "heroes/HeroUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

// What tells the two windows apart.
struct HourWindowKind {
    eBuffMenuType boost;
    eAssetType currency;
    // Gives the full price for that many hours, before the research discount.
    int (*basePrice)(int hours);
    eMasterResearchType research;  // the guild research that lowers the price
    bool titleFont;
    std::string_view title;
    std::string_view info;
    std::string_view priceTitle;
    std::string_view button;
    // Called on the user with the number of hours bought, after the boost's time has been
    // extended.
    void (UserData::*increaseHours)(int);
    std::string_view toast;
};

// KindOf picks rows by position, so the level-up row must stay first and the extract row second.
const HourWindowKind kKinds[] = {
    {eBuffMenuType::AutoLevelUp, eAssetType::Jewel, &UserData::GetJewelAmountForAutoLevelUp,
     eMasterResearchType::AutoLevelUpNeedJewelDecrease, false, Locale::Key("자동 레벨업 설정"),
     Locale::Key("* 자동 레벨업은 필요한 실버가 모일때 마다 순차적으로\r\n영웅의 레벨을 + 1씩 증가시킵니다."),
     Locale::Key("필요 보석"), Locale::Key("자동 레벨업 시작"), &UserData::IncreaseAutoLevelUpHour,
     Locale::Key("자동 레벨업이 활성화 되었습니다.")},
    {eBuffMenuType::AutoExtract, eAssetType::Gold, &UserData::GetGoldAmountForAutoExtract,
     eMasterResearchType::AutoExtractNeedGoldDecrease, true, Locale::Key("자동 아이템 분해 설정"),
     Locale::Key("* 자동 아이템 분해는 스테이지 전투에서 아이템 획득 시 \r\n지정된 아이템 분해 필터에 해당하는 아이템을 자동 분해합니다."),
     Locale::Key("필요 골드"), Locale::Key("자동 아이템 분해 시작"), &UserData::IncreaseAutoExtractHour,
     Locale::Key("자동 아이템 분해가 활성화 되었습니다.")},
};

// Only AutoExtract selects the second row; any other boost gets the level-up row.
const HourWindowKind& KindOf(eBuffMenuType boost) {
    return boost == eBuffMenuType::AutoExtract ? kKinds[1] : kKinds[0];
}

void SetText(const engine::Ref<widgets::Label>& label, const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

}  // namespace

// W must derive from BuffHourWindow, because the handlers and widget fields used here belong to
// the base. The body stands in this source file, where the two RegisterTemplate functions
// instantiate it.
template <class W>
engine::GameObject* BuffHourWindow::Build(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, name);
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<W>();
    engine::Ref<BuffHourWindow> self(w);
    // Turns a member function into a button callback. The callback holds a Ref and checks it on
    // each tap, so a tap does nothing once the Ref no longer yields a window.
    auto tap = [self](void (BuffHourWindow::*handler)()) {
        return [self, handler] {
            if (BuffHourWindow* s = self.get()) (s->*handler)();
        };
    };
    w->title = WindowAssets::MakeLabel(body, "Title");
    w->info = WindowAssets::MakeLabel(body, "Info");
    w->timeTitle = WindowAssets::MakeLabel(body, "TimeTitle");
    w->time = WindowAssets::MakeLabel(body, "Time");
    w->minus = WindowAssets::MakeButton(body, "Minus", tap(&BuffHourWindow::OnClick_Minus));
    w->plus = WindowAssets::MakeButton(body, "Plus", tap(&BuffHourWindow::OnClick_Plus));
    w->assetTitle = WindowAssets::MakeLabel(body, "AssetTitle");
    w->assetAmount = WindowAssets::MakeLabel(body, "AssetAmount");
    widgets::Button* start = WindowAssets::MakeButton(body, "Button", tap(&BuffHourWindow::OnClick_Start));
    w->button = WindowAssets::MakeLabel(start->gameObject(), "Label");
    // The frame is the start button's own sprite; Show uses its object as the target of the
    // mission arrow.
    w->buttonFrame = start->gameObject()->GetComponent<widgets::Sprite>();
    return go;
}

void AutoLevelUp::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AutoLevelUp",
                                [](engine::GameObject* parent) { return Build<AutoLevelUp>(parent, "AutoLevelUp"); });
}

void AutoExtract::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AutoExtract",
                                [](engine::GameObject* parent) { return Build<AutoExtract>(parent, "AutoExtract"); });
}

void BuffHourWindow::Show() {
    const HourWindowKind& k = KindOf(boost_);
    hour = 1;
    // One hour is the least that can be bought, so a freshly opened window starts with minus
    // disabled.
    if (widgets::Button* b = minus.get()) b->SetIsEnabled(false);
    if (k.titleFont) Util::SetTitleFont(title.get());
    SetText(title, Locale::Text(k.title));
    SetText(info, Locale::Text(k.info));
    SetText(timeTitle, Locale::Text("사용 시간 설정:"));
    SetText(assetTitle, Format::Str("{0}:", Locale::Text(k.priceTitle)));
    SetText(button, Locale::Text(k.button));
    // The arrow points at the start button only while the current mission asks for this boost;
    // OnClick_Start takes it down again.
    if (boost_ == eBuffMenuType::AutoLevelUp && MissionManager::GetCurrentMissionID() == eMissionID::HeroAutoLevelUp)
        if (widgets::Sprite* frame = buttonFrame.get()) SelectArrow::DoShow(frame->gameObject(), 3000);
    UpdateInfo();
}

int64_t BuffHourWindow::GetPrice() const {
    const HourWindowKind& k = KindOf(boost_);
    const int base = k.basePrice(hour);
    float reduction = 0;
    if (UserData* user = DataManager::Instance()->userData.get())
        reduction = user->userGuildData.GetMasterEffectValue(k.research);
    // The discount is rounded down, which rounds the price itself up. With a base of 90 and a
    // reduction of 0.25, the discount is floor(22.5) = 22 and the price is 68. Without user data
    // the reduction stays 0 and the full base price applies.
    return base - static_cast<int64_t>(std::floor(reduction * static_cast<float>(base)));
}

void BuffHourWindow::UpdateInfo() {
    SetText(time, Format::Str("{0} {1}", hour, Locale::Text("시간")));
    SetText(assetAmount, ExtensionMethods::ToNumberFormat(GetPrice()));
}

void BuffHourWindow::OnClick_Minus() {
    SoundManager::PlayButtonClick();
    // The check keeps hour at 1 or more even if the handler is called with the button disabled.
    // Going from 2 to 1 disables the button again.
    if (hour > 1) --hour;
    if (widgets::Button* b = minus.get()) b->SetIsEnabled(hour > 1);
    UpdateInfo();
}

void BuffHourWindow::OnClick_Plus() {
    SoundManager::PlayButtonClick();
    ++hour;
    if (widgets::Button* b = minus.get()) b->SetIsEnabled(true);
    UpdateInfo();
}

// The order matters: funds are checked before anything changes, then the price is charged, and
// only then is the boost extended and the mission completed. An early return therefore leaves
// assets, timers and mission untouched.
void BuffHourWindow::OnClick_Start() {
    SoundManager::PlayButtonClick();
    const HourWindowKind& k = KindOf(boost_);
    DataManager* data = DataManager::Instance();
    UserData* user = data->userData.get();
    if (!user) return;
    // Worked out again at the tap from the current hour and research value, instead of being read
    // back from the label.
    const int64_t price = GetPrice();
    if (!data->IsEnoughAsset(k.currency, price)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, k.currency, price, true);
        return;
    }
    // UpdateAsset takes a signed change, so the price is passed negated to deduct it.
    data->UpdateAsset(k.currency, -price);
    if (boost_ == eBuffMenuType::AutoLevelUp) HeroUI::ResetAutoLevelUp();
    // The timer counts seconds: 3 hours become 10800. The last argument concerns the speed boost
    // alone and has no effect for the two kinds sold here.
    BuffManager::Instance()->AddBuff(boost_, hour * 3600, false);
    (user->*k.increaseHours)(hour);
    // Reached only after a paid purchase, so opening the window or failing the funds check does
    // not complete the mission.
    if (boost_ == eBuffMenuType::AutoLevelUp && MissionManager::GetCurrentMissionID() == eMissionID::HeroAutoLevelUp) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    Toast::Show(eToastType::NormalMessage, Locale::Text(k.toast), 0, 2.3f);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
