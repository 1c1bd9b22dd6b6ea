#pragma once
// The system message: a small banner that does not block play. It announces the informative kinds of
// system popup (free texts, notices, optional updates, a new app, maintenance to come); its icon blinks,
// and a touch on it opens the full popup. A coming maintenance counts down in its title and opens the
// maintenance popup once it has begun.
#include <array>
#include <string>

#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "server/eSystemPopupType.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class SystemMessage : public SingletonMono_Destroyable<SystemMessage>, public iMessageBox {
public:
    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<engine::GameObject> main;  // the banner
    engine::Ref<widgets::Sprite> icon;     // blinks
    engine::Ref<widgets::Label> titleLabel;
    engine::Ref<engine::GameObject> contentContainer;  // optional
    engine::AnimationCurve curve;                      // the blink
    std::array<engine::Vector3, 2> mainPos{};          // normal and lowered positions

    // ---- state
    bool inverseEffect = false;
    float sumTime = 0;
    float time = 0.5f;  // seconds per blink half
    float v = 0;        // last blink value
    eSystemPopupType popup = eSystemPopupType::None;
    std::string title, content, button, startTime, finishTime;

    void Show(eSystemPopupType popup, const std::string& title, const std::string& content, const std::string& button,
              const std::string& startTime, const std::string& finishTime);
    void OnClick_Item();
    void Hide();
    bool IsShow() const;
    void ShowShowContent(bool show);
    void UpdateInfo();  // restarts the blink
    void UpdateTitle();
    void UpdatePos();

    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void OnAttached() override { MakeMissingParts(); }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
};
