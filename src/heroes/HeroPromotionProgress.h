#pragma once
// The promotion progress window (window HeroPromotionProgress): a 2-second bar at whose end the hero's
// grade rises by one, then the result with a confirm button. The price was paid when it opened, so the
// back key does not close it while the bar fills.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/iWindowShow.h"

class UserCharacterInfo;

namespace widgets {
class Grid;
class Label;
class Sprite;
}  // namespace widgets

class HeroPromotionProgress : public engine::Behaviour, public iWindowShow<UserCharacterInfo*> {
public:
    static constexpr float ANI_TIME = 2.0f;

    UserCharacterInfo* hero = nullptr;
    engine::Ref<widgets::Sprite> progress;
    engine::Ref<engine::GameObject> result, button;
    std::array<engine::Ref<widgets::Sprite>, 2> icon;
    std::array<engine::Ref<widgets::Grid>, 2> grid;
    engine::Ref<widgets::Label> buttonLabel;
    bool filling = false;  // the bar runs and the grade is not raised yet

    void Show(UserCharacterInfo* hero) override;
    void AddStar();

    // True while a bar fills; the window stack's back-key close leaves the window open then.
    static bool IsFilling();
    static void RegisterTemplate();  // "Prefabs/MessageBox/HeroPromotionProgress"

protected:
    void OnDisable() override;

private:
    static inline engine::Ref<HeroPromotionProgress> live_;
    void Finish();  // the bar is full: the grade rises and the result shows
    engine::Routine coUpdateProgress();
};
