# Source files that define a name that another file of their folder's groups defines too (a helper in an
# anonymous namespace, a constant): cmake/Unity.cmake compiles them in a group of such files that do not
# clash with each other, or alone. Renaming the helper (or sharing one definition in a header) takes a file
# off these lists. Checked by compiling each group with both compilers and by comparing the internal
# symbols of its files' objects (same-named helpers would join into one overload set).

# Compiled alone.
set(UNITY_ALONE
  app/ScriptRunner.cpp
  platform/phone/NativeBridge.cpp
  platform/phone/PlatformServices.cpp
  platform/phone/PlatformStore.cpp
  platform/phone/RewardedAds.cpp
  src/battle/GameManagerStage.cpp
  src/battle/GameManagerWorldModes.cpp
  src/battlemenu/PvPUI.cpp
  src/guild/GuildMenuResearch.cpp
  src/player/UserCharacterInfo.cpp
  src/player/UserCharacterInfoGrowth.cpp
  src/player/UserData.cpp
  src/player/UserSaveData.cpp
  src/social/settings/SettingUserInfo.cpp
  src/worldmapmodes/WorldMapIslandInformation.cpp
  tests/e2e/QuittingTest.cpp
  tests/e2e/ServerFailuresRoadTest.cpp
  tests/guild/GuildBattleSquadAndLogTest.cpp
  tests/worldmap/MapObjectsTest.cpp
)
foreach(file ${UNITY_ALONE})
  set_source_files_properties(${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()

# A group of their own: unity_own_group(<name> <files>...), the files of one folder.
function(unity_own_group name)
  set_source_files_properties(${ARGN} PROPERTIES UNITY_OWN_GROUP ${name})
endfunction()
unity_own_group(families1
  devserver/DevDevice.cpp
  devserver/DevGuild.cpp
  devserver/DevGuildBattle.cpp
  devserver/DevIsland.cpp
  devserver/DevLog.cpp)
unity_own_group(families2
  devserver/DevMail.cpp
  devserver/DevPvP.cpp
  devserver/DevStoreFamily.cpp
  devserver/DevWorldMap.cpp
  devserver/GuardedHttpServer.cpp)
unity_own_group(own
  platform/engine/SceneManager.cpp
  platform/engine/SystemInfo.cpp
  platform/engine/Time.cpp)
unity_own_group(own
  platform/widgets/SpriteAnimation.cpp
  platform/widgets/TouchBox.cpp)
unity_own_group(own
  src/battle/GameManagerFloor.cpp
  src/battle/UnitManagerModes.cpp)
unity_own_group(own
  src/combat/UnitDamage.cpp
  src/combat/UnitDeath.cpp
  src/combat/UnitSkills.cpp
  src/combat/UnitStats.cpp)
unity_own_group(own
  src/guild/GuildGift.cpp
  src/guild/GuildMemberItem.cpp
  src/guild/UserGuildUserResearchInfo.cpp)
unity_own_group(own
  src/items/ItemDataLookups.cpp
  src/items/ItemInfoText.cpp
  src/items/ItemInfoTrade.cpp
  src/items/ItemInfoUpgrade.cpp)
unity_own_group(own
  src/itemui/CubeItemSelect.cpp
  src/itemui/MagicCube.cpp)
unity_own_group(own
  src/quests/ArchivementItem.cpp
  src/quests/DailyQuestInfo.cpp
  src/quests/MissionItem.cpp
  src/quests/QuestInfo.cpp)
unity_own_group(own
  src/store/GetEventGift.cpp
  src/store/RandomADManager.cpp
  src/store/StoreInfo.cpp
  src/store/StoreItem.cpp)
unity_own_group(own
  src/worldmap/MapArmy.cpp
  src/worldmap/WorldMapScroll.cpp)
unity_own_group(own
  tests/e2e/DailyQuestMailRoadTest.cpp
  tests/e2e/MailGrantedOnceTest.cpp)
unity_own_group(own
  tests/engine/ComponentCastTest.cpp
  tests/engine/FrameCallbacksTest.cpp)
unity_own_group(own
  tests/itemui/EnchantTest.cpp
  tests/itemui/ItemWindowsTest.cpp
  tests/itemui/MagicCubeTest.cpp
  tests/itemui/WorkshopTest.cpp)
unity_own_group(own
  tests/ui/PowerSavingTest.cpp
  tests/ui/TipTickerTest.cpp
  tests/ui/WindowStackTest.cpp)
