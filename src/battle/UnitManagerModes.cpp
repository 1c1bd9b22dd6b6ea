// The spawns of the game modes beside the stage ladder and the floor dungeons: the battle-menu dungeon's
// boss, the training dummies, the world-map dungeon's units and the players fighting it, and both guild
// battles. Other players' heroes come from records the server sent; their nicknames are shown as plain text.
#include <algorithm>

#include "battle/GameManager.h"
#include "battle/TeamFlag.h"
#include "battle/UnitManager.h"
#include "battlemenu/DungeonInfo.h"
#include "combat/HeroNickname.h"
#include "combat/Unit.h"
#include "core/ExtensionMethods.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/DataManager.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "worldmapmodes/WorldMapDungeonBattle.h"

namespace {

using P = eUnitPosition;

constexpr int ALLY_ANCHOR_GROUPS = 5;   // four players and the player's own formation
constexpr int ENEMY_ANCHOR_GROUPS = 4;  // world-map dungeon units
constexpr int USER_ANCHORS = 10;        // head heroes of one side

// Ring colours of the players' groups, by group.
const engine::Color kGroupColour[] = {{0, 23 / 255.0f, 1, 1},
                                      {1, 0, 0, 1},
                                      {146 / 255.0f, 0, 1, 1},
                                      {233 / 255.0f, 212 / 255.0f, 153 / 255.0f, 1}};

GameManager* Game() { return GameManager::Instance(); }

// The coordinates are local to the parent, so moving a root object carries its whole layout along.
engine::GameObject* Anchor(const std::string& name, engine::GameObject* parent, float x, float y) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform().SetLocalPosition({x, y, 0});
    return go;
}

}  // namespace

// The scene places these; a roster made without them lays out groups of its own, side by side.
void UnitManager::CreateAnchors() {
    // Each of the three layouts is built only when its own container is unset or empty. Anchors
    // placed by the scene are therefore kept, and a second call adds nothing.
    if (!worldMapPositionAlly) {
        engine::GameObject* root = engine::GameObject::Create("WorldMapPositionAlly", gameObject());
        for (int g = 0; g < ALLY_ANCHOR_GROUPS; ++g) {
            engine::GameObject* group = Anchor(std::to_string(g), root, 0, 0);
            // Slot numbers run from 1 to 9 while children count from 0, so slot 1 becomes child 0.
            // The creation order fixes the child index that lookups use.
            for (int slot = 1; slot <= 9; ++slot) {
                const engine::Vector2 p = GetFormationPos(eUnitTeam::Ally, static_cast<P>(slot));
                // The formation is shrunk to 0.7 and every further group stands 2.2 more to the
                // left. A slot at x -1 in group 2 lands at -0.7 - 4.4 = -5.1. The shift sits in
                // the slots, as the group object itself stays at the origin.
                Anchor(std::to_string(slot - 1), group, p.x * 0.7f - 2.2f * static_cast<float>(g), p.y * 0.7f);
            }
            // The flag has to be added after the nine slots, because CreateFormationGroups takes
            // the last child of a group as the flag's place.
            Anchor("Flag", group, -1.4f - 2.2f * static_cast<float>(g), 1.2f);
        }
        worldMapPositionAlly = root;
    }
    if (!worldMapPositionEnemy) {
        engine::GameObject* root = engine::GameObject::Create("WorldMapPositionEnemy", gameObject());
        // An enemy group holds a single anchor, 2.5 apart from the next: x is 2.0 for group 0 and
        // 9.5 for group 3.
        for (int g = 0; g < ENEMY_ANCHOR_GROUPS; ++g)
            Anchor("0", Anchor(std::to_string(g), root, 0, 0), 2.0f + 2.5f * static_cast<float>(g), 0);
        worldMapPositionEnemy = root;
    }
    if (guildBattlePosAllyContainer.empty()) {
        engine::GameObject* root = engine::GameObject::Create("GuildBattlePosAlly", gameObject());
        // Columns of three filled from top to bottom: the integer division picks the column, the
        // remainder the row. Index 4 gives (-2, 0) and index 9 starts a fourth column at (-4,
        // 0.9).
        for (int i = 0; i < USER_ANCHORS; ++i)
            guildBattlePosAllyContainer.emplace_back(
                Anchor(std::to_string(i), root, -1.0f - static_cast<float>(i / 3), 0.9f - 0.9f * static_cast<float>(i % 3)));
    }
}

void UnitManager::CreateBoss() {
    const DungeonInfo* dungeon = Game()->dungeon.get();
    if (!dungeon) return;
    if (Unit* boss = CreateUnit(eUnitTeam::Enemy, dungeon->GetBoss(), P::E, nullptr, eUnitLevelType::DungeonBoss, -1))
        boss->SetEffectScale(2);
}

// Flag i stands for slot i + 1, so a set flag at index 4 puts a dummy on slot E.
void UnitManager::CreateTrainingEnemy() {
    const auto& flags = Game()->positionInfo.position;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            CreateUnit(eUnitTeam::Enemy, eUnitID::Dummy, static_cast<P>(i + 1), nullptr, eUnitLevelType::Normal, -1);
}

WorldMapDungeonInfo* UnitManager::GetWorldMapDungeonInfo() const {
    const WorldMapDungeonBattle* unit = Game()->worldMapDungeon.get();
    return unit ? unit->dungeonInfo.get() : nullptr;
}

// The list index serves twice: as the slot (i + 1) and as the group, which selects the unit's own
// enemy anchor. Reordering unitList therefore moves the bosses.
void UnitManager::CreateWorldMapDungeonBoss() {
    const WorldMapDungeonInfo* info = GetWorldMapDungeonInfo();
    if (!info) return;
    for (size_t i = 0; i < info->unitList.size(); ++i) {
        const eUnitID id = info->unitList[i];
        Unit* unit = CreateUnit(eUnitTeam::Enemy, id, static_cast<P>(i + 1), nullptr, eUnitLevelType::WorldMapDungeonBoss,
                                static_cast<int>(i));
        if (unit) unit->SetOrgScale(id == eUnitID::Siegeyeti ? 2.0f : 3.0f);
    }
}

void UnitManager::CreateWorldMapHero(const std::vector<UserData*>& friendList) {
    CreateFormationGroups(friendList, eUnitTeam::Ally, true);
}

// The player's own formation joins only on the ally side; the enemy call spawns just the listed
// users.
void UnitManager::CreateGuildBattleEliteHero(const std::vector<UserData*>& userList, eUnitTeam team) {
    CreateFormationGroups(userList, team, team == eUnitTeam::Ally);
}

// A user's group number is the index in userList. A null entry is skipped but keeps its number, so
// the users after it stay on their own anchors and colours.
void UnitManager::CreateFormationGroups(const std::vector<UserData*>& userList, eUnitTeam team, bool withOwnFormation) {
    auto spawnFormation = [this, team](UserData* user, int group, engine::Color ring) {
        for (UserCharacterInfo* hero : user->userCharacterData.GetAllocatedCharacterList(-1)) {
            Unit* unit = CreateUnit(team, hero->unitID, hero->GetUnitPosition(-1), hero, eUnitLevelType::Hero, group);
            if (!unit) continue;
            unit->ShowSelected(true);
            unit->SetSelectRingColor(ring);
        }
    };
    for (size_t g = 0; g < userList.size(); ++g) {
        UserData* user = userList[g];
        if (!user) continue;
        const int group = static_cast<int>(g);
        // The table has four colours; a listed user from index 4 on gets the same white ring as
        // the player's own formation.
        spawnFormation(user, group, g < std::size(kGroupColour) ? kGroupColour[g] : engine::Color::white());

        engine::GameObject* flagObject = Util::CreateGameObject(eGamePrefabType::UI, TeamFlag::TEMPLATE_NAME);
        // The heroes already stand at this point, so a missing flag object costs this group only
        // its flag.
        if (!flagObject) continue;
        flagObject->SetParent(flagContainer.get(), false);
        flagObject->transform().SetLocalScale({1, 1, 1});
        // This position is provisional; it is replaced below once the flag's place is known.
        flagObject->transform().SetLocalPosition({0, 0, 0});
        const engine::GameObject* anchors = worldMapPositionAlly.get();
        // Both teams read the ally anchors. A group without an anchor falls back to (0, 0) before
        // the raise.
        const engine::GameObject* groupAnchor =
            anchors && g < anchors->childCount() ? anchors->GetChild(g) : nullptr;
        engine::Vector2 place =
            groupAnchor ? AnchorPos(groupAnchor, static_cast<int>(groupAnchor->childCount()) - 1) : engine::Vector2{0, 0};
        // An anchor at y 1.2 gives 5.72. The raise is one unit more than START_Y_OFFSET.
        place.y += 4.52f;
        // The enemy side is the mirror image, so x -3.6 becomes 3.6. This has to happen in world
        // coordinates, before the conversion to UI space.
        if (team == eUnitTeam::Enemy) place.x = -place.x;
        const engine::Vector2 ui = ExtensionMethods::ToUIPosFromWorldPos(place);
        flagObject->transform().SetPosition({ui.x, ui.y, 0});
        if (TeamFlag* flag = flagObject->GetComponent<TeamFlag>()) flag->Init(user, group);
    }
    // The own formation takes the next free group number: after four listed users it is group 4,
    // the fifth anchor group. It gets no flag, since the flag is made in the loop above and not in
    // spawnFormation.
    if (withOwnFormation)
        if (UserData* me = SideUser(eUnitTeam::Ally)) spawnFormation(me, static_cast<int>(userList.size()), engine::Color::white());
}

// Spawns one hero per user, with the list index as group. Users that are null or have no head hero
// leave their place empty instead of moving the others up.
void UnitManager::CreateGuildBattleRepHero(const std::vector<UserData*>& userList, eUnitTeam team) {
    const int me = DataManager::Instance()->GetUserNo();
    for (size_t g = 0; g < userList.size(); ++g) {
        UserData* user = userList[g];
        if (!user) continue;
        UserCharacterInfo* hero = user->GetHeadHero();
        if (!hero) continue;
        // Nickname and user number are written into the hero record before the unit is created
        // from it. GetMineHero later finds the player's hero by that number.
        hero->SetUserNickname(user->GetNickName());
        hero->userNo = user->GetUserNo();
        Unit* unit = CreateUnit(team, hero->unitID, hero->GetUnitPosition(-1), hero, eUnitLevelType::Hero, static_cast<int>(g));
        if (!unit) continue;
        unit->ShowSelected(true);
        unit->SetSelectRingColor(team == eUnitTeam::Ally ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
        if (engine::GameObject* label = Util::CreateGameObject(eGamePrefabType::UI, HeroNickname::TEMPLATE_NAME)) {
            label->SetParent(flagContainer.get(), false);
            label->transform().SetLocalScale({1, 1, 1});
            label->transform().SetLocalPosition({0, 0, 0});
            if (HeroNickname* nickname = label->GetComponent<HeroNickname>()) nickname->Init(unit, user->GetNickName());
        }
        // Runs whether or not a label could be made, and relies on the userNo assigned above.
        if (hero->userNo == me) hero->SetMyHero();
    }
}
