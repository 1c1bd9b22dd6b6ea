#pragma once
// Shared set-up of the item tests: a fresh engine world and settings store, a chosen main server with the
// catalogue built for it, and items made the way the game makes them (a template copy, then SetData).
#include <gtest/gtest.h>

#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/StartManager.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "items/CatalogueItem.h"
#include "items/ItemData.h"
#include "items/ItemRandomManager.h"
#include "player/DataManager.h"

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
        engine::Debug::Clear();
        UseKoreanTexts();
        ItemRandomManager::ResetTable();
        UseMainServer(1);
    }
    void TearDown() override {
        ItemRandomManager::ResetTable();
        engine::Engine::Reset();
        StartManager::initServerTime.clear();
        engine::Settings::Close();
    }

    // The generated table holds every source text in its Korean child.
    static void UseKoreanTexts() {
        StartManager::initServerTime = "2024-05-01 10:00:00";
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
        Locale::Init();
    }

    // Rules read the main server when they run; the catalogue is rebuilt because some templates depend on it.
    static void UseMainServer(int mainServer) {
        DataManager::settedMainServer = mainServer;
        ItemData::Instance()->Init();
    }

    // A reset copy of the template with that id and quality, at a reinforce level, with its data set.
    static ItemInfo::Ptr Make(eItemID id, eItemQuality quality, int reinforce = 0) {
        return testitems::CatalogueItem(id, quality, reinforce);
    }
    static ItemInfo::Ptr Make(int id, eItemQuality quality, int reinforce = 0) {
        return Make(static_cast<eItemID>(id), quality, reinforce);
    }
};
