/*
 * Asks the server about the player's attendance, offers the reward and delivers it as mail.
 * CheckAttendance sends the question and OnResult keeps the reply in ret, on which the title, the
 * amounts and the collection request are based. The first good reply opens the popup if there is a
 * reward, later ones the attendance UI. OnClick_Get reports the collection, and only the server's
 * OK leads to DoGetReward. FixedUpdate repeats the check once the stored date is no longer
 * today's.
 */
#include "store/AttendanceReward.h"

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWManager.h"
#include "social/MailInfo.h"
#include "store/AttendanceUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/SystemUtil.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "ui/iWindowShow.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {

// The popup window's own component: the stack's opening fills the manager's popup.
class AttendanceRewardWindow : public engine::Behaviour, public iWindowShow<> {
public:
    // The controls and the state live in the manager, so the window only passes the call on.
    void Show() override { AttendanceReward::Instance()->Show(); }
};

void SetText(const engine::Ref<widgets::Label>& label, const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

void SetButton(const engine::Ref<widgets::Button>& button, bool enabled) {
    if (widgets::Button* b = button.get()) b->SetIsEnabled(enabled);
}

}  // namespace

void AttendanceReward::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AttendanceReward";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "AttendanceReward");
        engine::GameObject* body = WindowAssets::Body(go);
        go->AddComponent<AttendanceRewardWindow>();
        AttendanceReward* manager = AttendanceReward::Instance();
        // Building a window points the manager's references at its controls, so they refer to the
        // window built last.
        manager->main = go;
        manager->info = WindowAssets::MakeLabel(body, "Info");
        manager->rewardLabel = WindowAssets::MakeLabel(body, "RewardLabel");
        manager->amount = WindowAssets::MakeLabel(body, "Amount");
        engine::Ref<AttendanceReward> self(manager);
        manager->buttonFrame = WindowAssets::MakeButton(body, "ButtonGet", [self] {
            if (AttendanceReward* m = self.get()) m->OnClick_Get();
        });
        manager->button = WindowAssets::MakeLabel(manager->buttonFrame->gameObject(), "Label");
        return go;
    });
}

void AttendanceReward::CheckAttendance() {
    ++checkCount;
    // The manager is passed as the receiver, so the reply arrives in OnResult.
    AttendanceReward* self = Instance();
    WWWManager::Instance()->CallServerAPI(self, eServerAPIType::CheckAttendance);
}

std::string AttendanceReward::GetRewardTitle() const {
    // Counts as 0 until a first reply has come. A count of 1 has its own wording; 3 gives "연속 출석
    // 3회 보상".
    const int count = ret ? ret->attendanceCount : 0;
    if (count == 1) return Locale::Text("출석 1회 보상");
    return Format::Str(Locale::Text("연속 출석 {0}회 보상"), count);
}

int64_t AttendanceReward::GetJewelAmount() const {
    return UserData::GetAmountForAttendanceReward(ret ? ret->attendanceCount : 0);
}

// Makes the popup ready for a new collection: clearing get lets OnClick_Get through again, and
// clearing sumTime restarts the wait of FixedUpdate.
void AttendanceReward::Show() {
    get = false;
    sumTime = 0;
    SetText(info, Format::Str("{0}\r\n{1}",
                              Format::Str(Locale::Text("연속 출석 시 보상을 더 많이 받을 수 있습니다.(최대 {0}회차 적용)"),
                                          MAX_STREAK),
                              Locale::Text("연속 출석을 하지 않은 경우 1회차로 리셋됩니다.")));
    SetText(rewardLabel, GetRewardTitle());
    SetText(amount, std::to_string(GetJewelAmount()));
    SetText(button, Locale::Text("메일로 받기"));
    SetButton(buttonFrame, true);
}

void AttendanceReward::OnClick_Get() {
    // get blocks a second tap while the request is on its way. It is cleared by a failed reply or
    // the next Show. Without a reply in ret there is nothing to send.
    if (get || !ret) return;
    SoundManager::PlayButtonClick();
    get = true;
    SetButton(buttonFrame, false);
    SetText(button, Locale::Text("메일로 받기"));
    // The server takes the collection first; the reply grants it (DoGetReward).
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SetGetAttendanceReward, codec::ToJsonText(*ret));
}

// Runs after the server has accepted the collection. The reward goes into the mailbox, not
// straight onto the player's balance, and the save comes last so that it includes the new mail.
void AttendanceReward::DoGetReward() {
    UserData* user = DataManager::Instance()->userData.get();
    if (user && ret) {
        MailInfo mail;
        mail.title = GetRewardTitle();
        AssetInfoClass jewel;
        jewel.assetType = eAssetType::Jewel;
        jewel.amount = GetJewelAmount();
        mail.assetList.push_back(jewel);
        const float bonus = user->userGuildData.guildInfo.GetAttendanceGoldGain();
        if (bonus > 0) {
            AssetInfoClass gold;
            gold.assetType = eAssetType::Gold;
            // The guild's gold grows with the streak, and the cast drops any fraction: a bonus of
            // 100 at count 3 gives 300, one of 0.5 gives 1.
            gold.amount = static_cast<int64_t>(bonus * static_cast<float>(ret->attendanceCount));
            mail.assetList.push_back(gold);
        }
        user->AddMail(mail, 7);
    }
    GameManager::Instance()->pause = false;
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // CloseMessageBox is not told which window to close, so the popup must be on show first.
    if (stack->IsShowMessageBox(eMessageBoxType::AttendanceReward)) stack->CloseMessageBox(eMessageBoxResult::Confirm);
    DataManager::Instance()->ForceSaveData(true, false, true);
}

// Receives the replies to both requests of this class. A failed collection is handled here, while
// a failed check is ignored and leaves ret and inited as they were.
void AttendanceReward::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::SetGetAttendanceReward) {
        if (result == eServerResult::OK) {
            DoGetReward();
            return;
        }
        // Nothing granted: the player may try again.
        Toast::Show(eToastType::NormalMessage, eToastMessage::OccurError, 2.3f);
        // Undoes the lock set by OnClick_Get; both the flag and the button must be released for a
        // new try.
        get = false;
        SetButton(buttonFrame, true);
        return;
    }
    if (apiType != eServerAPIType::CheckAttendance || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<CheckAttendanceResult>(data);
    // Data that isn't the expected record is dropped, and the last good reply stays in use.
    if (!reply) return;
    ret = *reply;
    if (!inited) {
        // Set even when there is no reward, because it also tells FixedUpdate that it may start
        // its checks.
        inited = true;
        if (ret->canGetReward) MessageBoxManager::Instance()->Show(this, eMessageBoxType::AttendanceReward);
    } else if (ret->canGetReward) {
        AttendanceUI::Instance()->Show();
    }
}

void AttendanceReward::FixedUpdate() {
    // Waits for the first good reply, so the first check has to be started from elsewhere by
    // calling CheckAttendance.
    if (!GameManager::inited || !inited || !ret) return;
    // Checked today already: only every RECHECK_FRAMES-th step looks further (the frame test goes first,
    // being the cheapest; the others only decide whether to return).
    const bool checkedBefore = !ret->checkAttendanceDate.empty();
    if (checkedBefore && engine::Time::frameCount() % RECHECK_FRAMES != 0) return;
    if (SystemUtil::IsPowerSavingMode()) return;
    // While either reward display is open no new check is sent, so ret can't change under the
    // player.
    if (AttendanceUI::IsShow() || MessageBoxManager::Instance()->IsShowInAllMessageBox(eMessageBoxType::AttendanceReward))
        return;
    // Already checked today. After midnight the two dates differ and the steps below are reached.
    if (checkedBefore && ret->checkAttendanceDate == Util::NowOnTime(0)) return;
    // Spaces the requests out. Only steps that pass every test above add to the sum, so time spent
    // with the popup open doesn't count.
    if (sumTime < RECHECK_TIME) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    // Reset before asking, so that a reply that fails or is slow still leaves a full wait before
    // the next request.
    sumTime = 0;
    CheckAttendance();
}
