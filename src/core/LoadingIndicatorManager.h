#pragma once
// The busy indicator for waits on a rewarded ad: one UI camera stops taking touches while it shows. It hides
// itself after 60 s or as soon as a system popup shows, so a lost reply cannot lock the screen, and raises
// touchedBoxEvent when the player taps it after its first 0.3 s.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace engine {
class Camera;
}
namespace widgets {
class Label;
class SpriteAnimation;
}  // namespace widgets

class LoadingIndicatorManager : public SingletonMono_Destroyable<LoadingIndicatorManager> {
public:
    using TouchedBoxHandler = std::function<void()>;
    static constexpr float AUTO_HIDE_TIME = 60;
    static constexpr float TOUCH_DELAY = 0.3f;

    engine::Ref<engine::GameObject> content;  // shown means this object is active
    engine::Ref<widgets::SpriteAnimation> loadingAni;
    engine::Ref<widgets::Label> textMessage;
    static inline std::vector<TouchedBoxHandler> touchedBoxEvent;
    engine::Ref<engine::Camera> uiEventCamera;
    bool needToHideWhenError = false;  // the last show value; Update is in its pass only while it is set
    float sumTime = 0;
    float maxDurationForShow = 30;  // recorded on each show; the auto-hide keeps its fixed 60 s
    int orgUIEventCameraEventMask = 0;

    LoadingIndicatorManager() { SetCallbackIdle(engine::eBehaviourCallback::Update, true); }
    void Init();  // hidden
    void ShowLoadingIndicator(bool show);
    void ShowLoadingIndicator(bool show, float maxDuration);
    void SetShowMessage(bool show, const std::string& message);

protected:
    void Start() override;
    void Update() override;

private:
    void RememberCameraMask();
    bool maskRemembered_ = false;
};
