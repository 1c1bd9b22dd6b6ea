// The three floor dungeon windows: their rows of the family table, their own lines and their ways into
// the battle.
#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/AssetVocabulary.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "worldmapmodes/DungeonWindowInstance.h"
#include "worldmapmodes/WorldMapBasementDungeon.h"
#include "worldmapmodes/WorldMapInfinityDungeon.h"
#include "worldmapmodes/WorldMapMaterialDungeon.h"
#include "guild/battle/eGuildBattleSearchType.h"

namespace P = ItemWindowParts;

namespace {

std::string MaterialReward() {
    return Locale::Text(
        "던전 클리어 마다 재료 아이템 보상이 누적되며,\r\n패배하거나 던전 전투 종료를 하면 누적된 재료 아이템 보상을\r\n임시 재료 창고에서 받을 수 있습니다.");
}

const FloorDungeonWindow::Kind kInfinity{
    "WorldMapInfinityDungeon", [] { return Locale::Text("월드맵 무한 던전"); },
    [] {
        return Locale::Text(
            "무한 던전 클리어 마다 골드 보상이 누적되며,\r\n패배하거나 무한 던전 전투 종료를 하면 누적된 골드 보상을\r\n메일로 받습니다.");
    },
    &UserData::CanEnterInfinityDungeon, &UserData::CheckResetInfinityDungeon,
    &UserData::GetRemainTimeForResetInfinityDungeon, &UserData::GetRemainProgressForResetInfinityDungeon};
const FloorDungeonWindow::Kind kMaterial{
    "WorldMapMaterialDungeon", [] { return Locale::Text("월드맵 재료 던전"); }, MaterialReward,
    &UserData::CanEnterMaterialDungeon, &UserData::CheckResetMaterialDungeon,
    &UserData::GetRemainTimeForResetMaterialDungeon, &UserData::GetRemainProgressForResetMaterialDungeon};
const FloorDungeonWindow::Kind kBasement{
    "WorldMapBasementDungeon", [] { return Locale::Text("월드맵 지하 던전"); }, MaterialReward,
    &UserData::CanEnterBasementDungeon, &UserData::CheckResetBasementDungeon,
    &UserData::GetRemainTimeForResetBasementDungeon, &UserData::GetRemainProgressForResetBasementDungeon};

UserData* User() { return DataManager::Instance()->userData.get(); }

// A window's own two info lines under the tabs, its help button at their right.
void LayOutInfo(widgets::Label* first, widgets::Label* second, widgets::Button* help) {
    widgets::Layout::Place(first->gameObject(), {-40, 390});
    widgets::Layout::Place(second->gameObject(), {-40, 340});
    widgets::Layout::Place(help->gameObject(), {300, 370}, {70, 70});
}

// Registers the window template of a family member; `extra` adds its own parts.
template <class W, class Extra>
void RegisterWindow(const char* name, Extra extra) {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + name, [name, extra](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, name);
        auto* w = go->AddComponent<W>();
        engine::GameObject* prepare = w->BuildFamilyParts(go);
        extra(w, prepare);
        return go;
    });
}

}  // namespace

// ---- infinity

WorldMapInfinityDungeon::WorldMapInfinityDungeon() : FloorDungeonWindow(kInfinity) {}

WorldMapInfinityDungeon* WorldMapInfinityDungeon::Instance() {
    return DungeonWindowInstance(live_, "WorldMapInfinityDungeon");
}

void WorldMapInfinityDungeon::RegisterTemplate() {
    RegisterWindow<WorldMapInfinityDungeon>(kInfinity.name, [](WorldMapInfinityDungeon*, engine::GameObject*) {});
}

void WorldMapInfinityDungeon::OnClick_BattleStart() {
    SoundManager::PlayButtonClick();
    EnterBattle([] { GameManager::Instance()->StartInfinityDungeon(); });
}

// ---- material

WorldMapMaterialDungeon::WorldMapMaterialDungeon() : FloorDungeonWindow(kMaterial) {}

WorldMapMaterialDungeon* WorldMapMaterialDungeon::Instance() {
    return DungeonWindowInstance(live_, "WorldMapMaterialDungeon");
}

void WorldMapMaterialDungeon::RegisterTemplate() {
    RegisterWindow<WorldMapMaterialDungeon>(kMaterial.name, [](WorldMapMaterialDungeon* w, engine::GameObject* prepare) {
        w->myRankInfo = P::Label(prepare, "MyRankInfo");
        w->allyPenaltyInfo = P::Label(prepare, "AllyPenaltyInfo");
        engine::Ref<WorldMapMaterialDungeon> self(w);
        widgets::Button* help = P::Button(prepare, "Help", [self] {
            if (WorldMapMaterialDungeon* s = self.get()) s->OnClick_Help();
        });
        LayOutInfo(w->myRankInfo.get(), w->allyPenaltyInfo.get(), help);
    });
}

void WorldMapMaterialDungeon::ShowOwnInfo() {
    const UserData* user = User();
    if (!user) return;
    const int rank = user->userGuildData.GetMyResarchRanking();
    P::SetText(myRankInfo, Format::Str("* {0}: {1}{2}", Locale::Text("현재 나의 길드내 연구 순위"), rank, Util::GetRankInfoName(rank)));
    P::SetText(allyPenaltyInfo, Format::Str("* {0}: {1} -{2}%", Locale::Text("나를 제외한 아군 패널티"),
                                            Locale::Text("모든 능력치"), user->userGuildData.GetMyAllyPenalty()));
}

void WorldMapMaterialDungeon::OnClick_Help() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Format::Str("- {0}\r\n- {1}", Locale::Text("버프 물약은 내 영웅에만 적용됩니다."),
                    Format::Str(Locale::Text("아군의 수가 줄어들수록 아군의 공격력 및 방어력이 감소됩니다.(최대 {0}% 감소)"), 80)));
}

void WorldMapMaterialDungeon::OnClick_BattleStart() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildBattleSearch, eGuildBattleSearchType::MaterialDungeon);
}

void WorldMapMaterialDungeon::StartBattle() {
    EnterBattle([] { GameManager::Instance()->StartMaterialDungeon(); });
}

void WorldMapMaterialDungeon::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) {
    if (messageBoxType == eMessageBoxType::GuildBattleSearch) {
        if (result == eMessageBoxResult::Confirm) StartBattle();
        return;
    }
    PotionSlotWindow::OnResult(messageBoxType, result, go);
}

// ---- basement

WorldMapBasementDungeon::WorldMapBasementDungeon() : FloorDungeonWindow(kBasement) {}

WorldMapBasementDungeon* WorldMapBasementDungeon::Instance() {
    return DungeonWindowInstance(live_, "WorldMapBasementDungeon");
}

void WorldMapBasementDungeon::RegisterTemplate() {
    RegisterWindow<WorldMapBasementDungeon>(kBasement.name, [](WorldMapBasementDungeon* w, engine::GameObject* prepare) {
        w->info1 = P::Label(prepare, "Info1");
        w->info2 = P::Label(prepare, "Info2");
        engine::Ref<WorldMapBasementDungeon> self(w);
        widgets::Button* help = P::Button(prepare, "Help", [self] {
            if (WorldMapBasementDungeon* s = self.get()) s->OnClick_Help();
        });
        LayOutInfo(w->info1.get(), w->info2.get(), help);
    });
}

void WorldMapBasementDungeon::ShowOwnInfo() {
    const UserData* user = User();
    const int heroes = user ? user->GetAllocatedHeroCount() : 0;
    P::SetText(info1, Format::Str("* {0}: {1}/{2}", Locale::Text("현재 배치된 영웅 수"), heroes, NEED_HERO_COUNT));
    const bool enough = heroes >= NEED_HERO_COUNT;
    P::SetText(info2, Format::Str("* {0}", enough ? Locale::Text("지하 던전 전투가 가능합니다.")
                                                  : Format::Str(Locale::Text("배치된 영웅수가 {0}~9명일 경우만 전투가 가능합니다."), NEED_HERO_COUNT)));
    P::SetEnabled(startButton, enough);
}

void WorldMapBasementDungeon::OnClick_Help() {
    SoundManager::PlayButtonClick();
    const std::string text = Format::Str(
        "- {0}\r\n- {1}\r\n- {2}\r\n- {3}\r\n  {4}\r\n  {5}\r\n  {6}\r\n  {7}",
        Locale::Text("매 단계마다 스테이지 전투에 배치된 영웅 중 3명의 영웅이 랜덤으로 선택됩니다."),
        Locale::Text("매 단계마다 내 최대 클리어 스테이지와 비슷한 적 플레이어가 등장합니다."),
        Locale::Text("단계마다 적 영웅들의 모든 스텟이 감소 혹은 증가합니다."), Locale::Text("아래 스킬 사용이 금지됩니다."),
        Format::Str("- {0}", Locale::Text("축복")), Format::Str("- {0}", Locale::Text("신의 방패")),
        Format::Str("- {0}", Locale::Text("신성한 방패")), Format::Str("- {0}", Locale::Text("재생")));
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK, text);
}

void WorldMapBasementDungeon::OnClick_BattleStart() {
    SoundManager::PlayButtonClick();
    P::SetEnabled(startButton, false);
    RequestBasementDungeonEnemy request;
    if (const UserData* user = User()) request.myRealMaxClearStage = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
    request.stage = 1;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestBasementDungeonEnemy, request.ToJson());
    LoadingManager::Instance()->SetShowIndicator(true);
}

void WorldMapBasementDungeon::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestBasementDungeonEnemy) return;
    LoadingManager::Instance()->SetShowIndicator(false);
    const auto* opponent = result == eServerResult::OK ? WWWRecord<SearchPvPResultClass>(data) : nullptr;
    // A window closed meanwhile enters nothing.
    if (!opponent || !gameObject()->activeInHierarchy()) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, 2.3f);
        P::SetEnabled(startButton, true);
        return;
    }
    StartBattle(*opponent);
}

void WorldMapBasementDungeon::StartBattle(const SearchPvPResultClass& opponent) {
    EnterBattle([&opponent] { GameManager::Instance()->StartBasementDungeon(opponent); });
}
