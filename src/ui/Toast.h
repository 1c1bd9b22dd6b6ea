#pragma once
// Toasts: the short messages over the main screen. Three places show one message at a time and replace each
// other (normal, centre, world map); the event bar scrolls a queue of other players' events from right to
// left. A toast stays for the time its caller gives (2.3 s by convention; the fixed messages always 2.3 s)
// and goes away by its timer, a touch, any button press or the back key.
#include <deque>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/EventMessage.h"
#include "ui/eToastType.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
}

class Toast : public SingletonMono_Destroyable<Toast>, public iMessageBox {
public:
    static constexpr float DEFAULT_TIME = 2.3f;     // seconds
    static constexpr float STICKY_TIME = 9999;      // a toast longer than this stays until the screen is touched
    static constexpr float POP_IN_TIME = 0.1f;      // seconds
    static constexpr float SCROLL_SPEED = 100;      // event bar units per second

    // ---- scene references
    engine::Ref<engine::GameObject> normalMessage, centerMessage, worldMapMessage, eventMessage;
    engine::Ref<widgets::Label> normalLabel, centerLabel, worldLabel, eventLabel;
    engine::AnimationCurve curve;  // pop-in scale over the normalised time
    engine::Ref<engine::GameObject> arrow;

    // ---- state
    float initPosX = 285;  // where a message starts on the event bar
    float sumTime = 0;     // time the current toast has been visible
    float waitForHideTime = 0;
    eToastType toastType = eToastType::NormalMessage;
    engine::Ref<engine::GameObject> messageObject;  // the plain toast last made visible
    std::deque<EventMessage> userMessageQueue;
    std::optional<EventMessage> currentMessage;  // stays after it has scrolled out, until the next one
    bool startedAnimatingUserMessage = false;

    // Callers reach the one toast object through these.
    static void Show(eToastType toastType, const std::string& text, int userNo, float waitForHideTime);
    // The duration has no effect: a fixed message always stays 2.3 s.
    static void Show(eToastType toastType, eToastMessage toastMessage, float waitForHideTime);
    static void Hide(bool hideAll);
    static void HideEvent();
    static std::string GetMessage(eToastMessage toastMessage);  // localised; "" for values without a text

    void OnClick_Message();
    void OnClick_EventMessage();
    void OnClick_HideEventMessage() {}
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    // Makes the four message places under this object when the scene did not set them.
    void MakeMissingPlaces();

protected:
    void Awake() override { MakeMissingPlaces(); }
    void FixedUpdate() override;

private:
    void ShowText(eToastType toastType, const std::string& text, int userNo, float waitForHideTime);
    void ShowFixed(eToastType toastType, eToastMessage toastMessage);
    void HidePlaces(bool hideAll);
    static bool CanShow();
    engine::Routine coAniText(engine::Ref<widgets::Label> label);
    float EventLabelWidth() const;
    engine::RoutineHandle ieAniText_;
};
