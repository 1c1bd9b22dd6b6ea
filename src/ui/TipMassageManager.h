#pragma once
// The tip ticker: a one-line bar on the main screen. While the player has not cleared stage 50 of the
// first stage ladder it scrolls game tips one after another; after that it shows chat lines from the
// server, sliding in for three minutes per line. A touch opens the tip detail or the chat panel.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "server/WireEnums.h"
#include "ui/EventMessage.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
}

class TipMassageManager : public SingletonMono_Destroyable<TipMassageManager>, public iMessageBox {
public:
    static constexpr float APPEAR_MESSAGE_TIME = 180.0f;  // seconds a chat line stays
    static constexpr float SCROLL_SPEED = 50.0f;          // label units per second
    static constexpr int TIP_STAGE = 50;                  // tips end once this Forest stage is cleared
    static constexpr size_t CHAT_HISTORY = 50;            // chat lines remembered in shownChat

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<engine::GameObject> main;                      // the whole ticker
    std::vector<engine::Ref<engine::GameObject>> moveObject;  // the bar's two parts; only their y changes
    engine::Ref<widgets::Label> message;
    engine::Ref<engine::GameObject> colliderObject;  // the touch area that travels with the text
    engine::Ref<engine::GameObject> arrow;
    engine::AnimationCurve curve;  // easing of every slide over its normalised time

    // ---- tips
    std::vector<std::string> messageList;        // localised, in their fixed order
    std::vector<std::string> messageDetailList;  // the detail text of each tip
    int curMessageIndex = -1;
    bool inited = false;  // the first tip has been shown

    // ---- layout (label units)
    float initPosY = -6;
    float startPosY = -36.44f;
    float hideYPos = -39.78f;
    float messageXPos = -340.2612f;
    float maxTextLength = 678;

    // ---- chat
    float remainTimeForHideBar = 0;
    eChatType lastChatType = eChatType::Normal;
    struct ChatLine {
        eChatType chatType;
        std::string nickname, message;
    };
    std::deque<ChatLine> shownChat;  // the last chat lines received, oldest first
    engine::RoutineHandle ieNext, ieShowBar;

    // ---- event messages
    std::deque<EventMessage> eventMessageList;
    std::optional<EventMessage> currentEventMessage;

    void Init();
    bool CanShowTip() const;
    void ShowNext();
    void ShowChatMessage(eChatType chatType, const std::string& nickname, const std::string& msg);
    void SetBarShow(bool show, bool playAni);
    void SetShow(bool show);
    static std::string ToPlainText(const std::string& message);
    void OnClick_Item();
    void ShowArrow();
    void AddEventMessage(const EventMessage& em);
    void OnClick_ShowEventMessage();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void Awake() override { MakeMissingParts(); }
    void Update() override;

private:
    void MakeMissingParts();
    float BarY() const;
    void SetBarY(float y);
    void SetMessageX(float x);
    static engine::Routine coShowNext(TipMassageManager* self);
    static engine::Routine ShowBarAni(TipMassageManager* self, float goal);
};
