#pragma once
// The event gift button on the main screen: usable once every 3 hours during a server event. The server
// keeps the time of the last gift and confirms each new one; only its "OK" opens the gift window
// (GetEventGift), which draws three gifts and mails them at once.
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "server/StoreRecords.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class EventGift : public SingletonMono<EventGift>, public iWWWResult, public iMessageBox {
public:
    static constexpr int GIFT_DELAY = 3 * 3600;  // seconds between two gifts

    engine::Ref<engine::GameObject> main;     // the button's root
    engine::Ref<widgets::Sprite> progress;    // 1 just used or unavailable, 0 ready
    engine::Ref<widgets::Label> leftTime;
    engine::Ref<widgets::Button> button;
    LastGetGiftDate giftInfo;                 // empty until the server's reply

    void Init();
    void Hide();
    LastGetGiftDate& GetGiftInfo() { return giftInfo; }
    void UpdateProgress();
    void UpdatePos() {}
    void OnClick_Gift();

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    // The button under `parent`, where the main screen places it; its parts are this manager's.
    static void Build(engine::GameObject* parent);

protected:
    void FixedUpdate() override;

private:
    // The time the next gift is due, worked out once per last gift time (the whole text is the key; a
    // lone blank reads as the phone's clock and is never kept).
    const std::string& DueTime();
    std::string dueFrom_;
    std::string due_;
    bool dueKept_ = false;
};
