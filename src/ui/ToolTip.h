#pragma once
// Tooltips: a short explanation beside what the player touched. Two shapes share one timer: the text
// tooltip (a framed label beside its pivot, 5 s) and the tooltip window (a title and a text, 15 s, used for
// skills). The text tooltip opens towards the middle of the screen from where its pivot lies. Any touch,
// button press or newly opened window hides both.
//
// Callers reach the one tooltip object through the class-wide operations.
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/ePosDirection.h"

class ItemInfo;

struct AssetInfoClass;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class ToolTip : public SingletonMono_Destroyable<ToolTip> {
public:
    static constexpr float TEXT_SUSTAIN_TIME = 5.0f;     // seconds
    static constexpr float WINDOW_SUSTAIN_TIME = 15.0f;  // seconds
    static constexpr float POP_TIME = 0.1f;              // seconds of the pop-up
    static constexpr float BOX_OFFSET = 0.065f;          // world units between pivot and box

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<engine::GameObject> tooltipObject;
    engine::Ref<widgets::Label> text;
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<engine::GameObject> windowObject;
    engine::Ref<widgets::Label> windowTitle, windowText;
    engine::AnimationCurve curve;  // pop-up scale over the normalised time

    // ---- state
    static inline bool shown = false;  // a tooltip is on screen (until the next Hide)
    bool isShow = false;               // a tooltip is counting down
    float sustainTime = TEXT_SUSTAIN_TIME;
    float sumTime = 0;
    engine::RoutineHandle ieSetPosTooltip, ieSetPosWindow;

    // ---- front doors
    // `posDirection` does not influence where a text tooltip goes.
    static void Show(engine::GameObject* pivotObject, const std::string& text, ePosDirection posDirection,
                     bool setWorldMapLayer);
    static void Show(const AssetInfoClass& asset, widgets::Sprite* sprite, ePosDirection posDirection);
    static void Show(const std::shared_ptr<ItemInfo>& item, engine::GameObject* pivotObject, ePosDirection posDirection);
    static void ShowWindowToolTip(engine::GameObject* pivotObject, const std::string& title, const std::string& text,
                                  ePosDirection posDirection, float offsetX, float offsetY);
    static void Hide();
    void OnClick_Hide() { Hide(); }

    // The text the item tooltip shows.
    static std::string GetItemTooltipText(ItemInfo& item);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    void ShowText(engine::GameObject* pivotObject, const std::string& text, bool setWorldMapLayer);
    void ShowWindow(engine::GameObject* pivotObject, const std::string& title, const std::string& text,
                    ePosDirection posDirection, float offsetX, float offsetY);
    void HideAll();
    static inline engine::Ref<ToolTip> current_;  // the live tooltip object, if any
    static engine::Routine coSetPosTooltip(ToolTip* self, engine::Ref<engine::GameObject> pivot, std::string text);
    static engine::Routine coSetPosWindow(ToolTip* self, engine::Ref<engine::GameObject> pivot, ePosDirection dir,
                                          float offsetX, float offsetY);
};
