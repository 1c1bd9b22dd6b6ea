#pragma once
// The raid battle controller. Only what the battle roster, the units, the skills and the driver ask of it so
// far: the raid's dungeon and level (the raid boss's ground skills read it at every pass), the chosen heroes
// in spawn order, the control type and the joystick, the camera and walking-area clamps, the hero icons'
// dead and selected marks, the leader's skill bar, the start and the clear. The raid window's icons and
// its opening zoom come with the battle menu.
#include <memory>
#include <vector>

#include "battlemenu/eRaidControlType.h"
#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class DungeonInfo;
class HeroSkillItem2;
class PoolingObjectInfo;
class RaidJoystick;
class Unit;
class UserCharacterInfo;

class Raid : public SingletonMono_Destroyable<Raid> {
public:
    std::shared_ptr<DungeonInfo> dungeon;
    int level = 0;
    std::vector<UserCharacterInfo*> heroList;  // the heroes chosen for the raid (the roster owns them)
    eRaidControlType currentRaidControlType = eRaidControlType::All;
    // World bounds of the camera area and of the walking area, as the scene places their boxes.
    engine::Vector2 cameraAreaMin{-6, -2}, cameraAreaMax{6, 2};
    engine::Vector2 movingAreaMin{-12, -5}, movingAreaMax{12, 5};
    engine::Vector2 cameraPos;  // where the raid camera looks
    engine::Ref<Unit> selectedUnit;                  // the unit of the selected hero icon
    std::vector<engine::Ref<Unit>> deadUnitList;     // units whose icon carries the dead mark
    bool battleView = false;                         // the raid view is shown (between ReadyToBattle and DoFinishRaid)

    void SetRaid(std::shared_ptr<DungeonInfo> raidDungeon, int raidLevel);
    // Without sort heroList itself; with sort a copy in the raid's hero order (CompareHero).
    std::vector<UserCharacterInfo*> GetHeroList(bool sort) const;
    // The raid's hero order: job ascending, formation position value ascending, battle power, grade,
    // reinforce level and level descending.
    static bool CompareHero(UserCharacterInfo* a, UserCharacterInfo* b);
    // The battle begins: the raid view and its joystick switch on, the followers take their places.
    void ReadyToBattle();
    // The driver's finish: the joystick off, the normal view back.
    void DoFinishRaid();
    // After the hero choice: the lists are emptied and the driver starts the raid.
    void DoStartRaid();
    void IncreaseClearLevel();  // the raid's level cleared, without a report
    RaidJoystick* GetJoystick();  // on the controller's object, made at the first ask
    void BattleUpdate();  // every shown skill button's step, in list order
    void DoCameraMove(engine::Vector2 pos);
    engine::Vector2 GetLimitPos(engine::Vector2 pos) const;
    void SetDead(Unit* unit);
    // The leader's icon is selected and its skill bar rebuilt; nothing for no unit.
    void SetSelectHero(Unit* unit);
    // The leader's skill bar: one "HeroSkillItem2" per skill of the hero's full list, live for the skills
    // it has at its grade, dimmed for the others; rebuilt one frame after each selection.
    std::vector<engine::Ref<HeroSkillItem2>> haveSkillList;
    std::vector<std::shared_ptr<PoolingObjectInfo>> haveSkillPoolingList;
    engine::GameObject* GetSkillGrid();  // on the controller's object, made at the first ask
    void AddHaveSkillList();
    float bossHPRatio = 1;  // the boss's health, which the raid window's boss bar shows
    void SetHP(float ratio) { bossHPRatio = ratio; }

private:
    engine::RoutineHandle ieAddHaveSkillList;
    engine::Routine coAddHaveSkillList();
};
