#pragma once
// The raid battle controller: it switches the screen between the normal and the raid layout, holds the
// raid's dungeon, level and chosen heroes, shows one icon per hero (a tap makes that hero the leader), the
// leader's skill bar, the control mode (the leader alone or the whole party) and the boss's health, and
// bounds the camera and every move target by two areas. The fight itself is the driver's and the units'.
#include <memory>
#include <vector>

#include "battlemenu/RaidItems.h"
#include "battlemenu/eRaidControlType.h"
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "itemui/ItemWindowParts.h"

class DungeonInfo;
class HeroSkillItem2;
class PoolingObjectInfo;
class RaidJoystick;
class Unit;
class UserCharacterInfo;
namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

class Raid : public SingletonMono_Destroyable<Raid> {
public:
    static constexpr float START_CAM_SIZE = 13.28f;  // the camera size the opening zoom starts from
    static constexpr float ZOOM_SECONDS = 2.0f;
    static constexpr float ZOOM_DELAY = 1.0f;

    std::shared_ptr<DungeonInfo> dungeon;
    int level = 0;
    std::vector<UserCharacterInfo*> heroList;  // the heroes chosen for the raid (the roster owns them)
    eRaidControlType currentRaidControlType = eRaidControlType::All;

    // The scene's parts; the normal UI and background are the scene's, the rest the controller makes.
    engine::Ref<engine::GameObject> normalUIContainer, raidUIContainer, normalBGContainer, raidBGContainer;
    engine::Ref<engine::SpriteRenderer> bg;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> topContainer, topUiContainer, raidTopUiContainer;
    ItemWindowParts::List unitList;  // the hero icons' panel and grid
    engine::AnimationCurve curve;    // the opening zoom's easing
    std::vector<engine::Ref<RaidControlItem>> raidControlItem;
    engine::Ref<widgets::Label> hpRatio;
    engine::Ref<widgets::Sprite> hpProgress;
    std::vector<engine::Ref<RaidUnitItem>> raidUnitList;
    engine::Ref<Unit> hero;  // the first ally; the camera goes to it when the zoom ends
    bool readyToBattle = false;
    float orgCamSize = 0;
    engine::Vector3 orgMainCameraPos, orgTopPos;
    bool inited = false;

    // World bounds of the camera area and of the walking area, as the scene places their boxes.
    engine::Vector2 cameraAreaMin{-6, -2}, cameraAreaMax{6, 2};
    engine::Vector2 movingAreaMin{-12, -5}, movingAreaMax{12, 5};
    engine::Vector2 cameraPos;  // where the raid camera looks
    std::vector<engine::Ref<Unit>> deadUnitList;  // units whose icon carries the dead mark
    bool battleView = false;  // the raid view is shown (between ReadyToBattle and DoFinishRaid)
    float bossHPRatio = 1;    // the boss's health the bar shows

    // At start-up: stores the camera's size and place and the top bar's place, then the normal view.
    void Init();
    void SetRaid(std::shared_ptr<DungeonInfo> raidDungeon, int raidLevel);
    void SetHeroList(std::vector<UserCharacterInfo*> heroes) { heroList = std::move(heroes); }
    // Without sort heroList itself; with sort a copy in the raid's hero order (CompareHero).
    std::vector<UserCharacterInfo*> GetHeroList(bool sort) const;
    // The raid's hero order: job ascending, formation position value ascending, battle power, grade,
    // reinforce level and level descending.
    static bool CompareHero(UserCharacterInfo* a, UserCharacterInfo* b);
    // The battle begins: the raid view, its background and joystick, the icons, then the opening zoom.
    void ReadyToBattle();
    // The driver's finish: the zoom stops, the normal view and the camera come back.
    void DoFinishRaid();
    // After the hero choice: the lists are emptied and the driver starts the raid.
    void DoStartRaid();
    void IncreaseClearLevel();  // the raid's level cleared, without a report
    RaidJoystick* GetJoystick();  // on the controller's object, made at the first ask
    void BattleUpdate();  // every shown skill button's step, in list order
    void DoCameraMove(engine::Vector2 pos);
    engine::Vector2 GetLimitPos(engine::Vector2 pos) const;
    void SetDead(Unit* unit);
    // The first icon of that unit is selected (making it the leader) and the skill bar rebuilt; nothing
    // when no icon holds it.
    void SetSelectHero(Unit* unit);
    void SetSelectHero(RaidUnitItem* item);
    RaidUnitItem* GetSelectedHero() const;
    void SetRaidControl(RaidControlItem* item);
    eRaidControlType GetCurrentRaidControlType() const { return currentRaidControlType; }
    void SetHP(float ratio);  // "{0}%" with the ratio × 100 rounded up, and the bar's fill
    bool IsRaidBattleNow() const;
    bool IsReadyToBattle() const { return readyToBattle; }
    std::shared_ptr<DungeonInfo> GetDungeon() const { return dungeon; }
    int GetRaidLevel() const { return level; }
    void OnClick_Exit();

    // The leader's skill bar: one "HeroSkillItem2" per skill of the hero's full list, live for the skills
    // it has at its grade, dimmed for the others; rebuilt one frame after each selection.
    std::vector<engine::Ref<HeroSkillItem2>> haveSkillList;
    std::vector<std::shared_ptr<PoolingObjectInfo>> haveSkillPoolingList;
    engine::GameObject* GetSkillGrid();  // on the controller's object, made at the first ask
    void AddHaveSkillList();

protected:
    void Awake() override;

private:
    engine::RoutineHandle ieAddHaveSkillList, ieStartEffect;
    engine::Routine coAddHaveSkillList();
    engine::Routine coStartEffect();
    void AddHero();
    void SetView(bool raid);
    void MakeMissingParts();
};
