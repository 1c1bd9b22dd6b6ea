#pragma once
// The battle roster: spawns the units of both teams for the stage ladder and the floor dungeons, keeps the
// list of every unit of the running battle and the per-team lists, holds the fixed monster tables and the
// formation start positions, steps the units once per fixed battle step, decides when a battle is won or
// lost, and answers the position questions of units, skills and projectiles.
//
// Sections: spawning and tables (UnitManager.cpp), the spawns of the other game modes
// (UnitManagerModes.cpp), the battle step and the queries (UnitManagerQueries.cpp), the raid formation and
// its steering (UnitManagerRaid.cpp).
#include <array>
#include <vector>

#include "battle/eUnitLevelType.h"
#include "battle/eUnitTeam.h"
#include "combat/eUnitID.h"
#include "core/UnitVocabulary.h"
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "server/WireEnums.h"

class Unit;
class UserCharacterInfo;
class UserData;
class WorldMapDungeonInfo;

// One slot of a wave layout.
struct InfinityDungeonEnemyInfo {
    eUnitLevelType level = eUnitLevelType::Elite;
    eUnitPosition position = eUnitPosition::None;
};
// One wave layout.
struct InfinityDungeonEnemy {
    std::vector<InfinityDungeonEnemyInfo> list;
};
// One place of the raid formation: its number, its offset from the leader (x negative is behind) and the
// follower assigned to it.
struct RaidPositionInfo {
    int index = 0;
    engine::Vector2 pos;
    Unit* allocatedUnit = nullptr;
};

class UnitManager : public SingletonMono_Destroyable<UnitManager> {
public:
    static constexpr float START_Y_OFFSET = 3.52f;  // every start position but the raid's is raised by it

    engine::Ref<engine::GameObject> allyContainer, enemyContainer;
    engine::AnimationCurve curveForScale = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Anchor groups of the world-map dungeon and the guild elite battle: child g is user g's group, its
    // children 0..8 the slots A..I and its last child the flag's place. The enemy groups hold the world-map
    // dungeon bosses (child g, its child 0).
    engine::Ref<engine::GameObject> worldMapPositionAlly, worldMapPositionEnemy;
    engine::Ref<engine::GameObject> flagContainer;  // team flags and nickname labels
    // One anchor per user in the guild head-hero battle, and for the heroes of the material dungeon.
    std::vector<engine::Ref<engine::GameObject>> guildBattlePosAllyContainer;
    std::vector<InfinityDungeonEnemy> infinityDungeonEnemy;
    std::vector<InfinityDungeonEnemy> materialDungeonEnemy;
    std::vector<eUnitID> infinityDungeonBoss;
    std::vector<eUnitID> infinityDungeonMonsterMelee;
    std::vector<eUnitID> infinityDungeonMonsterRange;
    std::vector<eUnitID> materialDungeonMonster;
    std::vector<Unit*> unitList;   // every unit of the running battle, in creation order
    std::vector<Unit*> allyList;   // the player's side, in creation order
    std::vector<Unit*> enemyList;  // the other side, in creation order
    std::vector<eUnitJob> priorityHeroJobList;
    float sumTimeForPicking = 0.2f;
    bool isMoving = false;     // the raid joystick is held
    engine::Vector3 direction;  // the raid joystick's direction, z 0
    std::vector<RaidPositionInfo> raidPositionList;
    std::vector<Unit*> raidAllyList;  // raid followers in assignment order
    std::array<eUnitID, 31> specialEnemyList;

    UnitManager();

    // ---- spawning
    void Init();  // fills the fixed tables and clears both team containers; once at start-up
    void CreateAllUnit();
    void CreateUnit(eUnitTeam team, bool destroy);
    void CreateHero(eUnitTeam unitTeam);
    void CreateAllBasementUnit();
    void CreateBasementDungeonHero(eUnitTeam side);
    void CreateAllUnitForInfinityDungeon();
    void CreateInfinityDungeonMonster();
    void CreateAllUnitForIsland();
    void CreateResourceIslandMonster();
    void CreateMaterialDungeonMonster();
    void CreateBoss();
    void CreateTrainingEnemy();
    void CreateWorldMapHero(const std::vector<UserData*>& friendList);
    void CreateWorldMapDungeonBoss();
    void CreateGuildBattleEliteHero(const std::vector<UserData*>& userList, eUnitTeam team);
    void CreateGuildBattleRepHero(const std::vector<UserData*>& userList, eUnitTeam team);
    void CreateRaidHero();
    void ReviveHero();
    void DestroyTeam(eUnitTeam team);
    void DestroyAll();
    Unit* CreateUnit(eUnitTeam team, eUnitID unitID, eUnitPosition unitPosition, UserCharacterInfo* characterInfo,
                     eUnitLevelType unitLevel, int group);

    // ---- tables
    int GetEnemyCount() const;
    eUnitPosition GetEnemyPosition(int index) const;
    eUnitID GetRandomEnemy() const;
    bool IsSpecialEnemy(eUnitID id) const;
    bool IsInfinityDungeonBoss(eUnitID id) const;
    eUnitID GetStageBoss(int stage) const;
    eUnitID GetRandomInfinityDungeonMonster() const;
    eUnitID GetRandomInfinityDungeonBoss() const;
    eUnitID GetRandomMaterialDungeonMonster() const;
    int GetBasementDungeonEnemyCount() const;
    std::vector<UserCharacterInfo*> GetRandomHeroList(std::vector<UserCharacterInfo*> heroList, int count) const;
    UserCharacterInfo* GetPriorityHero(std::vector<UserCharacterInfo*>& heroList, eUnitJob job) const;
    eUnitPosition GetRandomHeroPosition(eUnitTeam team) const;
    engine::Vector2 GetInitPos(const Unit* unit, int group) const;
    static engine::Vector2 GetFormationPos(eUnitTeam team, eUnitPosition position);  // before the y raise
    static std::string GetUnitName(eUnitID id);

    // ---- the battle step and the queries
    void BattleUpdate();
    bool IsAllReadyToBattle() const;
    int GetAliveUnitCount(eUnitTeam team) const;
    Unit* GetNearestEnemy(const Unit* searcher, float searchRange) const;
    std::vector<Unit*> GetNearestEnemy(const Unit* searcher, int cnt) const;
    std::vector<Unit*> GetEnemies(const Unit* searcher) const;
    Unit* GetRandomEnemy(const Unit* searcher) const;
    std::vector<Unit*> GetRandomEnemy(const Unit* searcher, int count) const;
    std::vector<Unit*> GetInRangeEnemyTeamUnit(const Unit* searcher, const Unit* target, engine::Vector2 pivotPos,
                                               float range) const;
    std::vector<Unit*> GetInRangeEnemyTeamUnit(const Unit* searcher, engine::Vector2 pivotPos, float range) const;
    std::vector<Unit*> GetInRangeSameTeamUnit(eUnitTeam team, engine::Vector2 pivotPos, float range) const;
    std::vector<Unit*> GetInRangeSameTeamUnit(const Unit* pivotUnit, float range) const;
    std::vector<Unit*> GetRangeInUnit(engine::Vector2 pos, float range, eUnitTeam team) const;
    std::vector<Unit*> GetRandomAlly(eUnitTeam team, int searchCount) const;
    std::vector<Unit*> GetSortyMinHPSameTeamUnitList(eUnitTeam team, int searchCount) const;
    Unit* GetHero(const UserCharacterInfo* hero) const;
    UserCharacterInfo* GetMineHero() const;
    bool IsWalkableUnit(const Unit* unit) const;
    void RemoveUnit(Unit* unit);
    void ResetAllUnitAttackSumTime();
    void StopProcess(bool justStop);
    void DoHealAliveHero();
    void PickUnit(float x, float y);
    void DoMove(eUnitTeam team, engine::Vector2 pos, bool forceMove);
    engine::Vector2 GetMovePos(const Unit* hero, engine::Vector2 pos, bool setReverse) const;
    engine::Vector2 GetMoveOffset(eUnitPosition position) const;
    // The dungeon record of the world-map unit being fought, or null.
    WorldMapDungeonInfo* GetWorldMapDungeonInfo() const;

    // ---- the raid formation and its steering
    static engine::Vector2 GetRaidUnitPosOffset(int index);
    void MakeRaidPositionList();
    void SetRaidLeader(Unit* leader);  // null: the first living ally
    Unit* GetRaidLeader() const;
    void UpdateRaidAllyList();
    engine::Vector2 GetRaidUnitOffsetPos(const Unit* unit) const;
    bool AllHeroesReached() const;
    void SetStartMoving(engine::Vector2 dir);
    void SetEndMoving();
    void DoControlMove();
    void SetUnitDepth();

protected:
    void Awake() override;

private:
    const std::vector<Unit*>& TeamList(eUnitTeam team) const { return team == eUnitTeam::Ally ? allyList : enemyList; }
    const std::vector<Unit*>& OpposingList(const Unit* unit) const;
    bool OnField(eUnitID id) const;  // a unit of enemyList has that id
    UserData* SideUser(eUnitTeam side) const;
    void CreateAnchors();  // the scene's anchor objects where none were placed
    // Every listed user's formation as one group each, with a ring of the group's colour and a flag; then
    // the player's own formation as the last group with a white ring.
    void CreateFormationGroups(const std::vector<UserData*>& userList, eUnitTeam team, bool withOwnFormation);
    engine::Vector2 AnchorPos(const engine::GameObject* group, int child) const;  // world x, y; (0, 0) if none
};
