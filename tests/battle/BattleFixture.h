#pragma once
// A new player's state with the game initialised, the driver placed and ticking, the roster and the
// projectile layer initialised and the battle templates registered; the clock steps 1/60 s frames with
// one fixed step each, and the global random source is seeded.
#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "combat/BattleTemplates.h"
#include "combat/BulletManager.h"
#include "combat/Unit.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/StartManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/TimeManager.h"
#include "support/PlatformReset.h"

class BattleTest : public ::testing::Test {
protected:
    static constexpr const char* kNow = "2024-03-10 12:00:00";

    void SetUp() override {
        testsupport::ResetPlatform();
        net::Reachability::SetReachable(false);
        StartManager::initServerTime = kNow;
        TimeManager::SetServerTime(kNow);
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
        Locale::Init();
        GameManager::ResetForLaunch();
        DataManager::settedMainServer = 1;  // server group 1
        DataManager::Instance()->Dispose();
        data = DataManager::Instance();
        data->Init();
        user = data->userData.get();
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        game->placedInScene = true;
        GameManager::started = true;
        GameManager::inited = true;
        BattleTemplates::RegisterTemplates();
        roster = UnitManager::Instance();
        roster->Init();
        bullets = BulletManager::Instance();
        bullets->Init();
        engine::Random::InitState(19);
    }
    void TearDown() override {
        GameManager::ResetForLaunch();
        DataManager::settedMainServer = -1;
        StartManager::initServerTime.clear();
        DataManager::Instance()->userData.reset();
        testsupport::ResetPlatform();
        net::Reachability::SetReachable(true);
    }

    // A monster placed by the roster's own spawn at a slot.
    Unit* Spawn(eUnitTeam team, eUnitID id, eUnitPosition slot, eUnitLevelType level = eUnitLevelType::Normal) {
        return roster->CreateUnit(team, id, slot, nullptr, level, -1);
    }
    // Frames until every unit has come out of its spawn effect.
    void RunUntilReady() {
        for (int i = 0; i < 600 && !roster->IsAllReadyToBattle(); ++i) engine::Engine::Step();
    }

    DataManager* data = nullptr;
    UserData* user = nullptr;
    GameManager* game = nullptr;
    UnitManager* roster = nullptr;
    BulletManager* bullets = nullptr;
};
