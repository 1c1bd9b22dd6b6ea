#pragma once
// The build's table in Korean, where every text reads as its key, on a fixed start-up time and an empty
// in-memory settings store.
#include <gtest/gtest.h>

#include <string>

#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/ServerAccountManager.h"
#include "core/StartManager.h"
#include "engine/Settings.h"

class KoreanTextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::OpenInMemory();
        StartManager::initServerTime = startTime;
        GameOption::Init();
        UseLanguage(1);
        Locale::Init();
    }
    void TearDown() override {
        StartManager::initServerTime.clear();
        ServerAccountManager::createTimeForDefaultAccount.clear();
        engine::Settings::Close();
    }
    // Options: 1 Korean, 2 English, 3 Japanese, 13 Thai.
    static void UseLanguage(int option) { GameOption::SetOptionValue(eOptionType::GameLanguage, option); }

    // A suite that needs another start-up time sets it in its constructor.
    std::string startTime = "2024-05-01 10:00:00";
};
