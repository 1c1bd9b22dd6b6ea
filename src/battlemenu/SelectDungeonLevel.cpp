#include "battlemenu/SelectDungeonLevel.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battlemenu/Raid.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "engine/Random.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/SelectArrow.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {
constexpr int CAN_ENTER_RAID_CLEAR_STAGE = 1000;
constexpr const char* ADD_ITEM = "AddItem";
}  // namespace

// ---- a row

void SelectDungeonLevelItem::Awake() {
    engine::GameObject* self = gameObject();
    engine::Ref<SelectDungeonLevelItem> me(this);
    title = engine::GameObject::Create("Title", self)->AddComponent<widgets::Label>();
    ticketAmount = engine::GameObject::Create("TicketAmount", self)->AddComponent<widgets::Label>();
    enterButton = WindowAssets::MakeButton(self, "Enter", [me] {
        if (SelectDungeonLevelItem* row = me.get()) row->OnClick_Enter();
    });
    button = engine::GameObject::Create("Label", enterButton->gameObject())->AddComponent<widgets::Label>();
}

void SelectDungeonLevelItem::Init(SelectDungeonLevel* parent, std::shared_ptr<DungeonInfo> record, int rowLevel) {
    selectDungeonLevel = parent;
    dungeon = std::move(record);
    level = rowLevel;
    button->SetText(Locale::Text(IsSweep() ? "스매쉬!" : "던전 입장"));
    ticketAmount->SetText(std::to_string(GetNeedTicketAmount()));
    if (dungeon->isDungeon)
        title->SetText(Format::Str("{0} Lv.{1}", dungeon->GetName(), level));
    else
        title->SetText(Format::Str("{0} Lv.{1}({2}: {3}%)", dungeon->GetName(), level, Locale::Text("드롭 확률"),
                                   DungeonInfo::GetDungeonItemDropPercentage(level)));
}

void SelectDungeonLevelItem::SetWindowButtons(bool enable) {
    if (SelectDungeonLevel* window = selectDungeonLevel.get()) window->SetEnableButton(enable);
}

void SelectDungeonLevelItem::OnClick_Enter() {
    SoundManager::PlayButtonClick();
    SetWindowButtons(false);
    DataManager* data = DataManager::Instance();
    if (!data->IsEnoughAsset(eAssetType::DungeonTicket, GetNeedTicketAmount())) {
        SetWindowButtons(true);
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::DungeonTicket,
                                            static_cast<int64_t>(GetNeedTicketAmount()), true);
        return;
    }
    GameManager* game = GameManager::Instance();
    if (dungeon->isDungeon) {
        game->SetDungeonLevel(dungeon, level);
        if (IsSweep()) {
            ConsumeTicket(false);
            game->SetClearDungeon(true);
            SetWindowButtons(true);
            return;
        }
    } else {
        const UserData* user = data->userData.get();
        if (!user || user->GetClearedRealMaxStageLevel(eStageMode::Forest) < CAN_ENTER_RAID_CLEAR_STAGE) {
            Toast::Show(eToastType::NormalMessage,
                        Format::Str(Locale::Text("{0} 스테이지를 클리어해야 합니다."), CAN_ENTER_RAID_CLEAR_STAGE), 0,
                        Toast::DEFAULT_TIME);
            SetWindowButtons(true);
            return;
        }
        if (!dungeon->CanEnterRaid()) {
            SetWindowButtons(true);
            return;
        }
    }
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
}

void SelectDungeonLevelItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::JustCheckConnect) return;
    if (result != eServerResult::OK) {
        Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, Toast::DEFAULT_TIME);
        SetWindowButtons(true);
        return;
    }
    if (dungeon->isDungeon)
        StartDungeon();
    else
        EnterRaid();
}

void SelectDungeonLevelItem::ConsumeTicket(bool forceSave) {
    DataManager* data = DataManager::Instance();
    data->UpdateAsset(eAssetType::DungeonTicket, -GetNeedTicketAmount());
    if (forceSave || engine::Random::Range(0, 3) == 0) data->ForceSaveData(true, false, true);
}

void SelectDungeonLevelItem::StartDungeon() {
    ConsumeTicket(false);
    SetWindowButtons(false);
    GameManager* game = GameManager::Instance();
    game->StartDungeon();
    game->ShowModeDamageMeter(eGameType::Dungeon, 2);
}

void SelectDungeonLevelItem::EnterRaid() {
    Raid::Instance()->SetRaid(dungeon, level);
    if (IsSweep()) {
        ConsumeTicket(true);
        GameManager::Instance()->SetClearRaid(true);
        SetWindowButtons(true);
        return;
    }
    SetWindowButtons(true);
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::RaidBattleSelectHero);
}

void SelectDungeonLevelItem::StartRaid() {
    SetWindowButtons(false);
    ConsumeTicket(false);
    Raid::Instance()->DoStartRaid();
}

void SelectDungeonLevelItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType == eMessageBoxType::RaidBattleSelectHero && result == eMessageBoxResult::Confirm) StartRaid();
}

// ---- the window

int SelectDungeonLevel::RowLimit(int maxClearLevel) {
    if (maxClearLevel <= 200) return 11;
    if (maxClearLevel <= 300) return 16;
    return 21;
}

void SelectDungeonLevel::Show(std::shared_ptr<DungeonInfo> record) {
    gameObject()->SetActive(true);
    SelectArrow::DoHide();
    dungeon = std::move(record);
    if (!grid) grid = engine::GameObject::Create("Grid", gameObject());
    for (const auto& row : list)
        if (SelectDungeonLevelItem* r = row.get()) engine::Destroy(r->gameObject());
    list.clear();
    CancelInvoke(ADD_ITEM);
    engine::Ref<SelectDungeonLevel> me(this);
    Invoke(ADD_ITEM, FILL_DELAY, [me] {
        if (SelectDungeonLevel* window = me.get()) window->AddItem();
    });
}

void SelectDungeonLevel::AddItem() {
    list.clear();
    if (!dungeon) return;
    const int limit = RowLimit(dungeon->maxClearLevel);
    for (int level = dungeon->maxClearLevel; level >= 1 && static_cast<int>(list.size()) < limit; --level) {
        auto* row = engine::GameObject::Create("SelectDungeonLevelItem", grid.get())->AddComponent<SelectDungeonLevelItem>();
        row->Init(this, dungeon, level);
        list.emplace_back(row);
    }
}

void SelectDungeonLevel::SetEnableButton(bool enable) {
    for (const auto& row : list)
        if (SelectDungeonLevelItem* r = row.get()) r->enterButton->SetIsEnabled(enable);
}

void SelectDungeonLevel::OnClick_Close() {
    SoundManager::PlayButtonClick();
    SetHide();
    MainMenu::Instance()->ShowMenu(eMainManu::PvP, false);
}

void SelectDungeonLevel::OnClick_LevelDown() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm,
                                        Locale::Text("최대 클리어 레벨을 10레벨만큼 감소시킬까요?"));
}

void SelectDungeonLevel::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::SimpleConfirm || result != eMessageBoxResult::Confirm || !dungeon) return;
    dungeon->maxClearLevel = std::max(1, dungeon->maxClearLevel - 10);
    Show(dungeon);
}
