#pragma once
// The daily attendance reward: the manager that asks the server whether today's reward is due, and the
// popup (the window AttendanceReward of the stack) that mails it. The server decides the due day and the
// streak; the reward is mailed and saved only once the server has taken the collection, so a collection
// the server refused or never heard of grants nothing and can be tried again.
//
// The first reply of a run opens the popup when a reward is due; a reward that becomes due later shows
// the side notice (AttendanceUI), whose touch opens the popup. A re-check runs on the fixed step (see
// FixedUpdate).
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "server/AccountRecords.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class AttendanceReward : public SingletonMono<AttendanceReward>, public iWWWResult, public iMessageBox {
public:
    static constexpr float RECHECK_TIME = 10.0f;    // seconds between re-checks
    static constexpr int RECHECK_FRAMES = 180;      // with a date known, the timer runs on these steps only
    static constexpr int MAX_STREAK = 10;           // the streak day the rule text names

    static inline int checkCount = 0;  // times the check was asked for

    // ---- the popup's parts (the window's template sets them)
    engine::Ref<engine::GameObject> main;
    engine::Ref<widgets::Label> info, rewardLabel, amount, button;
    engine::Ref<widgets::Button> buttonFrame;

    // ---- state
    bool get = false;     // the collect button was pressed
    float sumTime = 0;    // the re-check timer
    std::optional<CheckAttendanceResult> ret;  // the last reply
    bool inited = false;  // the first reply has arrived

    static void CheckAttendance();  // sends CheckAttendance
    void Show();                    // fills the popup (the window stack calls it)
    std::string GetRewardTitle() const;
    int64_t GetJewelAmount() const;
    void OnClick_Get();
    void DoGetReward();

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    // The window "Prefabs/MessageBox/AttendanceReward"; registered once with the engine's templates.
    static void RegisterTemplate();

protected:
    void FixedUpdate() override;
};
