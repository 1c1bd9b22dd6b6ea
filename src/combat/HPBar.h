#pragma once
// The health bar over a battle unit: follows its unit on the HUD, shows the HP ratio with a trailing bar
// that eases down after damage, flashes white on damage, and hides at full health or 2 s after the last
// change. It can carry the owner's nickname under it. A raid boss has no bar: its ratio goes to the raid
// window.
#include <memory>
#include <string>

#include "core/ExtensionMethodsUI.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class BuffItem;
class PoolingObjectInfo;
class Unit;

class HPBar : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "HPBar";
    static constexpr float HIDE_TIME = 2.0f;  // engine seconds without a health change
    static constexpr int TEMPLATE_FRAME_WIDTH = 61;
    static constexpr int TEMPLATE_BAR_WIDTH = 57;
    static constexpr engine::Color ALLY_COLOR{3 / 255.0f, 206 / 255.0f, 21 / 255.0f, 1};
    static constexpr engine::Color ENEMY_COLOR{206 / 255.0f, 201 / 255.0f, 3 / 255.0f, 1};
    static constexpr float TRAIL_ALPHA = 174 / 255.0f;

    engine::Ref<widgets::Sprite> frame, bar, bar2;
    engine::Ref<engine::GameObject> userNicknameContainer;
    engine::Ref<widgets::Label> nickname;
    engine::Ref<Unit> unit;
    bool inited = false;
    std::shared_ptr<PoolingObjectInfo> poi;
    int frameWidth = 0, barWidth = 0;  // the template's, read on the first Init
    float sumTimeForHideHPBar = 0;
    engine::Color orgColor = engine::Color::white();
    engine::RoutineHandle ieUpdateHP, ieUpdateHPEffect;
    engine::Ref<BuffItem> speedItem;
    ExtensionMethods::UIPosMemo anchorOnScreen;  // kept while the unit stands and the cameras stay

    static void RegisterTemplate();
    void Init(std::shared_ptr<PoolingObjectInfo> pooled, Unit* owner);
    void ShowHPBar(bool show);
    void BattleUpdate();  // placement and the hide rule, every battle step
    void UpdateHPBar();   // the unit's health changed
    // The text is another player's nickname: shown as plain text, never read for label codes.
    void SetUserNickName(const std::string& text);
    void SetScale(float scale);
    void SetSow(bool show);  // the flag changes nothing: the bar re-places itself
    bool IsShow() const;
    void Remove();  // back to the pool

private:
    engine::Routine coUpdateHP(float prevRatio, float goalRatio);
    engine::Routine coUpdateHPEffect();
    void StopRoutines();
    void SetBarsActive(bool active);
    void ReadTemplateWidths();  // once per bar object, so later scaling starts from the template
    int SpeedBoost() const;  // 0 off, 2 or 3 while the speed booster is on
};
