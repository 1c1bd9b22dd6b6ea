#pragma once
// The main screen's side notice that another player has taken the player's island: a blinking icon whose
// touch explains that the island's production has stopped and remembers that loss as seen, per season
// ("IslandMessageLog{season}"). The heartbeat raises it for a loss not seen yet; it hides itself once the
// player no longer takes part in the season.
#include <array>
#include <string>

#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class WorldMapIslandMessage : public SingletonMono_Destroyable<WorldMapIslandMessage>, public iMessageBox {
public:
    static constexpr float ANI_TIME = 0.5f;        // seconds of one blink half
    static constexpr float SCALE_ANI_TIME = 0.4f;  // kept; no rule reads it

    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::GameObject> contentContainer;
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> titleLabel;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // By the number of other side notices up: none, one, two. Each side notice has a cell of its own in the
    // top menu's column, so the notice stays in its cell whatever else is up.
    std::array<engine::Vector2, 3> mainPos{{{0, 0}, {0, 0}, {0, 0}}};
    bool inverseEffect = false;
    float sumTime = 0;
    float v = 0;
    float time = ANI_TIME;
    int logNo = 0;

    // The heartbeat's latest loss: raises the notice when it is set and not the one stored as seen.
    static void Show(int logNo);
    static std::string GetKey();
    static void ShowShowContent(bool show);
    static void Hide();
    static bool IsShow();
    void UpdatePos();
    void UpdateInfo();
    void OnClick_Item();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static WorldMapIslandMessage* Build(engine::GameObject* parent);  // where the main screen places it
    static WorldMapIslandMessage* Live();                              // none before it was built

protected:
    void OnAttached() override {
        NoteBuilt();
        MakeMissingParts();
    }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    void NoteBuilt();  // for Live()
};
