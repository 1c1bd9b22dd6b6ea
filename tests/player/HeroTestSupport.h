/*
 * Rebuilds the process-wide singletons before each test and clears them afterwards, so a test can
 * change heroes, items and settings without leaving state to the next one. SetUp calls Start with
 * server 99 on the current edition. A test that needs another server calls Start again, which
 * destroys the earlier player and points data and roster at the new one, so pointers into the old
 * player must not be kept across that call. The static item helpers touch no player state.
 */
#pragma once
// A fresh engine, settings store, item catalogue and player state for the hero, storage and rune tests,
// on a chosen main server and edition.
#include <gtest/gtest.h>

#include <memory>

#include "battle/GameManager.h"
#include "core/DeploymentConfig.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"

class PlayerStateTest : public ::testing::Test {
protected:
    void SetUp() override { Start(99, true); }
    void TearDown() override {
        DataManager::Instance()->userData.reset();
        GameManager::inited = false;
        DeploymentConfig::Reset();
        engine::Application::Reset();
        engine::Engine::Reset();
    }

    // A new player on that main server; currentEdition picks the running edition.
    void Start(int mainServer, bool currentEdition) {
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
        GameManager::inited = false;
        DataManager::settedMainServer = mainServer;
        DeploymentConfig::LoadFromText(R"({"packageId":"game","currentEditionPackageId":"game"})");
        // Equal to currentEditionPackageId in the config text when currentEdition is true, and
        // different from it otherwise.
        engine::Application::SetIdentifier(currentEdition ? "game" : "game.older");
        ItemData::Instance()->Init();
        DataManager::Instance()->userData = std::make_unique<UserData>();
        data = DataManager::Instance()->userData.get();
        roster = &data->userCharacterData;
    }

    UserCharacterInfo& Hero(eUnitID id) {
        UserCharacterInfo* hero = roster->GetHero(id);
        EXPECT_NE(hero, nullptr);
        return *hero;
    }

    // A hand-made item whose stat lines are given directly.
    static ItemInfo::Ptr MakeItem(eItemType type, eEquipmentType equipment, eArmorType armor = eArmorType::None,
                                  eWeaponType weapon = eWeaponType::None) {
        auto item = std::make_shared<ItemInfo>();
        item->itemType = type;
        item->equipmentType = equipment;
        item->armorType = armor;
        item->weaponType = weapon;
        // Follows the item type alone: Equipment gives true, and any other type gives false
        // whatever equipment slot was passed.
        item->equipmentable = type == eItemType::Equipment;
        return item;
    }
    static void AddLongLine(ItemInfo& item, eStatType stat, eStatValueCalcType calc, int64_t value) {
        StatAddInfo line;
        line.statType = stat;
        line.statValueType = eStatValueType::Long;
        line.statValueCalcType = calc;
        line.statLongValue = value;
        item.statAddList->push_back(line);
    }
    // Leaves statValueCalcType at its default, unlike the long form. Lines are appended, so
    // repeated calls add up on one item.
    static void AddFloatLine(ItemInfo& item, eStatType stat, float value) {
        StatAddInfo line;
        line.statType = stat;
        line.statValueType = eStatValueType::Float;
        line.statFloatValue = value;
        item.statAddList->push_back(line);
    }

    // Not owned: DataManager holds the UserData, and roster points inside it.
    UserData* data = nullptr;
    UserCharacterData* roster = nullptr;
};
