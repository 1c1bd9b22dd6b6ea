/*
 * Shows short notices in three pop-in places and runs messages with a sender through a scrolling
 * event bar. The static calls forward to the one instance, where ShowText fills a place at once
 * but only queues an event message. FixedUpdate then takes the queue one message at a time,
 * scrolls it, and also counts down the notice that is up. sumTime, waitForHideTime and
 * messageObject serve the notices, while startedAnimatingUserMessage and currentMessage serve the
 * bar, so both can be on screen together.
 */
#include "ui/Toast.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "heroes/AllHeroList.h"
#include "quests/MissionManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/TipMassageManager.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

bool IsTopWindow(eMessageBoxType kind) { return MessageBoxManager::Instance()->IsShowMessageBox(kind); }

void UpdateArrow(engine::GameObject* arrow) {
    if (arrow) arrow->SetActive(MissionManager::CompletedAllMission());
}

// The event messages go to the tip ticker instead while it asks for them ("ShowEventMessage" 1).
bool EventMessagesGoToTicker() { return engine::Settings::GetInt("ShowEventMessage", 0) == 1; }

}  // namespace

bool Toast::CanShow() {
    // The prologue counts as finished everywhere, so it does not hold toasts back.
    return GameManager::inited && GameManager::Instance()->currentGameType != eGameType::Raid;
}

void Toast::MakeMissingPlaces() {
    // Each place is its own touch: a toast goes at a touch, the event bar opens its sender's profile.
    struct Place {
        // The object and label are references to the members, so filling a table entry below fills
        // the toast's own fields.
        engine::Ref<engine::GameObject>& object;
        engine::Ref<widgets::Label>& label;
        const char* name;
        engine::Vector3 position;
        int width, height;
        void (Toast::*onClick)();
    } places[] = {{normalMessage, normalLabel, "NormalMessage", {0, -300, 0}, 560, 80, &Toast::OnClick_Message},
                  {centerMessage, centerLabel, "CenterMessage", {0, 0, 0}, 560, 80, &Toast::OnClick_Message},
                  {worldMapMessage, worldLabel, "WorldMapMessage", {0, -300, 0}, 560, 80, &Toast::OnClick_Message},
                  {eventMessage, eventLabel, "EventMessage", {0, 450, 0}, 570, 40, &Toast::OnClick_EventMessage}};
    for (Place& p : places) {
        // An object that is already set is left as it is, along with its label.
        if (p.object) continue;
        engine::GameObject* go = engine::GameObject::Create(p.name, gameObject());
        go->transform().SetLocalPosition(p.position);
        widgets::Button* button = WindowAssets::MakeButton(go, "Touch", [self = engine::Ref<Toast>(this), on = p.onClick] {
            if (Toast* t = self.get()) (t->*on)();
        });
        button->GetComponent<widgets::Sprite>()->SetDimensions(p.width, p.height);
        engine::GameObject* text = engine::GameObject::Create("Label", go);
        auto* label = text->AddComponent<widgets::Label>();
        label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
        p.object = go;
        p.label = label;
        // A new place stays hidden until a message needs it.
        go->SetActive(false);
    }
    if (!arrow) {
        engine::GameObject* go = engine::GameObject::Create("Arrow", gameObject());
        go->SetActive(false);
        arrow = go;
    }
}

void Toast::Show(eToastType type, const std::string& text, int userNo, float hideTime) {
    Instance()->ShowText(type, text, userNo, hideTime);
}

// The time passed here is not used; fixed texts stay for DEFAULT_TIME.
void Toast::Show(eToastType type, eToastMessage toastMessage, float /*hideTime*/) { Instance()->ShowFixed(type, toastMessage); }

void Toast::Hide(bool hideAll) { Instance()->HidePlaces(hideAll); }

void Toast::HideEvent() {
    if (engine::GameObject* go = Instance()->eventMessage.get()) go->SetActive(false);
}

void Toast::ShowText(eToastType type, const std::string& text, int userNo, float hideTime) {
    if (!CanShow()) return;
    UpdateArrow(arrow.get());
    if (type == eToastType::EventMessage) {
        if (AllHeroList::IsShow()) return;
        // A message for the ticker leaves before the layer, the timer and the running pop-in are
        // touched, so a notice on screen is not disturbed.
        if (EventMessagesGoToTicker()) {
            TipMassageManager::Instance()->AddEventMessage(EventMessage{userNo, text});
            return;
        }
    } else {
        // Only notices set the time to stay, so an event message does not change how long the
        // current notice lasts. Hiding first keeps at most one of the three places open and leaves
        // the event bar alone.
        waitForHideTime = hideTime;
        HidePlaces(false);
    }
    Util::SetLayer(&transform(), eLayerType::MessageBox, false);
    toastType = type;
    sumTime = 0;  // an event message restarts the timer of a toast that is still up
    if (ieAniText_) StopCoroutine(ieAniText_);
    ieAniText_ = {};

    engine::Ref<engine::GameObject> place;
    engine::Ref<widgets::Label> label;
    switch (type) {
        // Event messages stop here: FixedUpdate takes them from the queue when the bar is free, so
        // several in quick succession run one after another.
        case eToastType::EventMessage: userMessageQueue.push_back(EventMessage{userNo, text}); return;
        case eToastType::NormalMessage: place = normalMessage, label = normalLabel; break;
        case eToastType::CenterMessage: place = centerMessage, label = centerLabel; break;
        case eToastType::WorldMapMessage: place = worldMapMessage, label = worldLabel; break;
        default: return;
    }
    if (engine::GameObject* go = place.get()) go->SetActive(true);
    if (widgets::Label* l = label.get()) l->SetText(text);
    // FixedUpdate times out whichever place is stored here.
    messageObject = place;
    if (label) ieAniText_ = StartCoroutine(coAniText(label));
}

void Toast::ShowFixed(eToastType type, eToastMessage toastMessage) {
    UpdateArrow(arrow.get());
    // Tested before HidePlaces, so an event text that is dropped here does not close a notice that
    // is still up.
    if (type == eToastType::EventMessage && (AllHeroList::IsShow() || EventMessagesGoToTicker())) return;
    HidePlaces(false);
    ShowText(type, GetMessage(toastMessage), 0, DEFAULT_TIME);
}

void Toast::HidePlaces(bool hideAll) {
    sumTime = 0;
    for (auto* place : {&normalMessage, &centerMessage, &worldMapMessage})
        if (engine::GameObject* go = place->get()) go->SetActive(false);
    if (hideAll)
        if (engine::GameObject* go = eventMessage.get()) go->SetActive(false);
    // A pop-in still running is stopped so that it does not go on scaling the label of a hidden
    // place. messageObject stays set; being inactive is enough for FixedUpdate to pass over it.
    if (messageObject && ieAniText_) {
        StopCoroutine(ieAniText_);
        ieAniText_ = {};
    }
}

std::string Toast::GetMessage(eToastMessage toastMessage) {
    switch (toastMessage) {
        case eToastMessage::FullInventory:
            return Locale::Text("인벤토리가 가득 찼습니다. 인벤토리 정리 후 다시 시도해주세요.");
        case eToastMessage::FullStorage: return Locale::Text("창고가 가득 찼습니다. 창고 정리 후 다시 시도해주세요.");
        case eToastMessage::NotEnoughAsset: return Locale::Text("필요한 재화가 부족합니다.");
        case eToastMessage::NotEnoughMaterial: return Locale::Text("재료가 부족합니다.");
        case eToastMessage::OccurError: return Locale::Text("에러가 발생했습니다.");
        case eToastMessage::NeedToConnect: return Locale::Text("인터넷 연결을 확인하세요.");
        case eToastMessage::ComingSoon: return Locale::Text("준비중입니다.");
        case eToastMessage::NoItemInInventory: return Locale::Text("아이템이 인벤토리에 없습니다.");
        case eToastMessage::SentItemToMail: return Locale::Text("아이템이 우편함으로 발송되었습니다.");
    }
    return "";
}

engine::Routine Toast::coAniText(engine::Ref<widgets::Label> label) {
    // Starting at scale 0 keeps the text from appearing at full size before the curve takes over.
    // The label is looked up again at each use because it may be gone after a wait.
    if (widgets::Label* l = label.get()) l->transform().SetLocalScale({0, 0, 0});
    float elapsed = 0;
    while (true) {
        // The clamp makes the last pass evaluate the curve at exactly 1, so the final size does
        // not depend on the frame rate.
        elapsed = engine::Mathf::Clamp(elapsed + engine::Time::deltaTime(), 0, POP_IN_TIME);
        const float v = curve.Evaluate(elapsed / POP_IN_TIME);
        if (widgets::Label* l = label.get()) l->transform().SetLocalScale({v, v, v});
        co_await engine::NextFrame{};
        if (elapsed >= POP_IN_TIME) break;
    }
    ieAniText_ = {};
}

float Toast::EventLabelWidth() const {
    widgets::Label* label = eventLabel.get();
    return label ? Util::GetTextSize(label).x : 0;
}

void Toast::FixedUpdate() {
    if (!GameManager::inited) return;
    const float dt = engine::Time::deltaTime();

    // A sticky toast (the pause notice) goes when the screen is held, and the pause with it.
    if (engine::Input::GetMouseButton(0) && waitForHideTime > STICKY_TIME) {
        HidePlaces(false);
        UIManager::Instance()->SetPauseByIcon(false);
    }

    engine::GameObject* bar = eventMessage.get();
    widgets::Label* label = eventLabel.get();
    // The next message is taken only when the flag is down, so a newcomer cannot replace the text
    // in the middle of its scroll.
    if (!userMessageQueue.empty() && !startedAnimatingUserMessage) {
        if (bar) bar->SetActive(true);
        startedAnimatingUserMessage = true;
        currentMessage = userMessageQueue.front();
        userMessageQueue.pop_front();
        if (label) {
            label->SetText(currentMessage->message);
            label->transform().SetLocalPosition({initPosX, 0, 0});
        }
    }
    if (startedAnimatingUserMessage) {
        if (bar) bar->SetActive(true);
        const float x = label ? label->transform().localPosition().x : 0;
        // The text has to travel its own width beyond the mirrored start. With a start of 300 and
        // a width of 200 it runs from 300 until it is below -500. Without a label the message ends
        // at once, so the queue still empties.
        if (!label || x < -(initPosX + EventLabelWidth())) {
            // The bar stays up if more messages wait, so it does not blink between two of them;
            // the next step takes the following one.
            if (userMessageQueue.empty() && bar) bar->SetActive(false);
            startedAnimatingUserMessage = false;
        } else {
            engine::Vector3 p = label->transform().localPosition();
            label->transform().SetLocalPosition({p.x - dt * SCROLL_SPEED, p.y, p.z});
        }
    }
    // The windows the ticker gives way to, looked up once a step.
    const MessageBoxManager* boxes = MessageBoxManager::Instance();
    // This has to come after the scroll block, which switches the bar on in each step. The text
    // keeps scrolling while one of these windows hides the bar, so a message can run out unseen.
    if (currentMessage && bar) {
        const eMessageBoxType top = boxes->GetCurrentMessageBoxType();
        if (top == eMessageBoxType::AllHeroList || top == eMessageBoxType::Notice ||
            top == eMessageBoxType::SearchGuild || top == eMessageBoxType::GuildBattleFormation) {
            bar->SetActive(false);
        } else if (!userMessageQueue.empty()) {
            bar->SetActive(true);
        }
    }

    if (engine::GameObject* shown = messageObject.get(); shown && shown->activeSelf()) {
        // The time is compared before it is added to, so the notice goes on the step after the sum
        // reaches the limit; a limit of 0 hides it on the first step.
        if (sumTime < waitForHideTime) sumTime += dt;
        else HidePlaces(false);
    }
}

void Toast::OnClick_Message() {
    SoundManager::Instance()->PlaySound(SoundManager::BUTTON_CLICK);
    HidePlaces(false);
    // HidePlaces leaves waitForHideTime as it was, so the closed notice can still be recognised as
    // a sticky one and the pause lifted.
    if (waitForHideTime > STICKY_TIME) UIManager::Instance()->SetPauseByIcon(false);
}

// currentMessage is kept after its scroll ends, so a touch opens the profile for the message last
// taken from the queue.
void Toast::OnClick_EventMessage() {
    if (IsTopWindow(eMessageBoxType::WorldMapDungeon)) return;
    SoundManager::Instance()->PlaySound(SoundManager::BUTTON_CLICK);
    // In the server groups that open the profile as ShowUserInfo2 that window is the profile too.
    if (currentMessage && !IsTopWindow(eMessageBoxType::ShowUserInfo) && !IsTopWindow(eMessageBoxType::ShowUserInfo2))
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, currentMessage->userNo);
}
