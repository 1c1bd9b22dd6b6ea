#pragma once
// One guild member standing in the guild area as its representative hero's idle figure, with the elite
// squad's rings under it and its name plate.
#include <vector>

#include "combat/eUnitID.h"
#include "core/eLayerType.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteAnimator.h"
#include "server/GuildRecords.h"

namespace widgets {
class Sprite;
}
class HeroName;

class WorldMapHero : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "WorldMapHero";
    static constexpr float MIN_FPS = 0.8f, MAX_FPS = 1.3f;  // the idle clip's rate, drawn per showing

    engine::Ref<engine::SpriteAnimator> animator;
    engine::Ref<widgets::Sprite> sprite;
    std::vector<engine::Ref<engine::GameObject>> rings;
    engine::Ref<HeroName> heroName;
    GuildUserInfo userInfo;

    static void RegisterTemplate();
    void Init(int sortingOrder, engine::GameObject* container, engine::Ref<engine::Camera> unitCamera,
              engine::Ref<engine::Camera> heroNameCamera, bool needSetOffsetPos, int index);
    void SetLayer(eLayerType layer);
    void SetShow(bool show);
    void SetUserInfo(const GuildUserInfo& member, bool showRing);
    void UpdateCharacter(eUnitID unitID);  // Acolyte: play the stored hero again
    bool IsShown() const;
};
