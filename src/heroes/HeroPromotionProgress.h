#pragma once
// The promotion progress window (window HeroPromotionProgress): a 2-second bar at whose end the hero's
// grade rises by one, then the result with a confirm button. The price was paid when it opened, so the
// back key does not close it while the bar fills.
#include <array>

#include "engine/GameObject.h"
#include "itemui/PromotionProgress.h"
#include "ui/iWindowShow.h"

class UserCharacterInfo;

namespace widgets {
class Grid;
class Sprite;
}  // namespace widgets

class HeroPromotionProgress : public PromotionProgress, public iWindowShow<UserCharacterInfo*> {
public:
    static constexpr float ANI_TIME = 2.0f;

    HeroPromotionProgress() : PromotionProgress(ANI_TIME) {}

    UserCharacterInfo* hero = nullptr;
    std::array<engine::Ref<widgets::Sprite>, 2> icon;
    std::array<engine::Ref<widgets::Grid>, 2> grid;

    void Show(UserCharacterInfo* hero) override;
    void AddStar();

    static void RegisterTemplate();  // "Prefabs/MessageBox/HeroPromotionProgress"

protected:
    void OnFilled() override;  // the grade rises
};
