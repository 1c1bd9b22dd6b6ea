#pragma once
// A fresh player state on an empty settings store, in Korean, with the game started and the clock frozen
// at kNow.
#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/StartManager.h"
#include "core/UtilTime.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "net/Reachability.h"
#include "server/TimeManager.h"

class PlayerTest : public ::testing::Test {
protected:
    static constexpr const char* kNow = "2024-03-10 12:00:00";

    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
        net::Reachability::SetReachable(false);  // server calls fail at once unless a test starts a server
        SetNow(kNow);
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their own keys
        Locale::Init();
        DataManager::settedMainServer = 5;
        DataManager::Instance()->Dispose();
        data = DataManager::Instance();
        data->Init();
        user = data->userData.get();
        save = &user->userSaveData;
        GameManager::inited = true;
        game = GameManager::Instance();
    }
    void TearDown() override {
        GameManager::inited = false;
        DataManager::settedMainServer = -1;
        StartManager::initServerTime.clear();
        engine::Engine::Reset();
        net::Reachability::SetReachable(true);
    }

    // Both clocks: the start-up server time and the running server clock.
    static void SetNow(const std::string& time) {
        StartManager::initServerTime = time;
        TimeManager::SetServerTime(time);
    }
    // A time text `sec` seconds from kNow (negative for the past).
    static std::string At(int64_t sec) { return Util::GetAddTime(kNow, sec); }

    DataManager* data = nullptr;
    UserData* user = nullptr;
    UserSaveData* save = nullptr;
    GameManager* game = nullptr;
};
