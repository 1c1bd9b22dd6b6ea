#pragma once
// The floating name plate over one guild figure: the nickname, the online dot of a member seen in the
// last 20 minutes (server groups up to 4) and, on the player's own plate, the button that picks the
// representative hero. A tap opens the member's profile.
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class WorldMapHero;

class HeroName : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "HeroName";
    static constexpr int ONLINE_MINUTES = 20;
    static constexpr float UPDATE_POS_DELAY = 0.1f;

    engine::Ref<widgets::Label> nickname;
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<engine::GameObject> changeRepresentationHeroContainer;
    engine::Ref<widgets::Sprite> online;
    GuildUserInfo userInfo;
    engine::Ref<WorldMapHero> hero;
    engine::Ref<engine::Camera> unitCamera, heroNameCamera;

    static void RegisterTemplate();
    void Init(WorldMapHero* figure, engine::Ref<engine::Camera> figureCamera, engine::Ref<engine::Camera> plateCamera,
              bool needSetOffsetPos, int index);
    void UpdatePos();
    void SetLayer();
    void SetShow(bool show);
    void SetUserInfo(const GuildUserInfo& member);
    void OnClick_ShowUserInfo();
    void OnClick_ChangeRepresentationHero();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // The online dot's rule: server groups up to 4, at most 20 whole minutes since the member's last save
    // (an empty time reads as now).
    static bool IsOnline(int serverGroup, int minutesAway) { return serverGroup <= 4 && minutesAway <= ONLINE_MINUTES; }

protected:
    void OnEnable() override;
};
