/*
 * Shows the levels of one dungeon or of the raid and turns a tap on a row into a ticket payment
 * and a battle or an instant clear. Show takes the shared record, clears the rows and schedules
 * AddItem, which makes the rows; a row compares its level with that same record. OnClick_Enter
 * checks tickets and entry conditions, then a dungeon sweep pays at once while the other cases
 * wait for a connection check whose reply goes on to StartDungeon or EnterRaid. The enter buttons
 * are off during that wait and come back on the exits that start no battle.
 */
#include "battlemenu/SelectDungeonLevel.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battlemenu/ContentPanel.h"
#include "battlemenu/Raid.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "engine/Random.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "itemui/CraftParts.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {
// The Forest stage a player must have cleared before a raid row lets them in: 999 is turned away,
// 1000 passes.
constexpr int CAN_ENTER_RAID_CLEAR_STAGE = 1000;
constexpr const char* ADD_ITEM = "AddItem";
constexpr const char* ADD_DROPS = "AddDropItem";
constexpr int GUIDE_DEPTH = 300;
}  // namespace

// ---- a raid drop icon

void SelectDungeonLevelDropItem::Awake() {
    // Init calls Awake itself, so without this guard a second run would build another set of
    // controls.
    if (icon) return;
    engine::Ref<SelectDungeonLevelDropItem> me(this);
    widgets::Button* b = P::Button(gameObject(), "Icon", [me] {
        if (SelectDungeonLevelDropItem* d = me.get()) d->OnClick();
    });
    icon = b->gameObject()->GetComponent<widgets::Sprite>();
    if (!icon) icon = b->gameObject()->AddComponent<widgets::Sprite>();
    dropInfo = P::Label(gameObject(), "DropInfo");
    widgets::Layout::Place(b->gameObject(), {0, 0}, {56, 56});
    widgets::Layout::Place(dropInfo->gameObject(), {0, -36}, {60, 20});
}

void SelectDungeonLevelDropItem::Init(std::shared_ptr<ItemInfo> dropItem, int itemCount) {
    Awake();
    item = std::move(dropItem);
    if (item) CraftParts::SetItemIcon(icon, *item);
    P::SetText(dropInfo, Format::Str("x{0}", itemCount));
}

void SelectDungeonLevelDropItem::OnClick() {
    SoundManager::PlayButtonClick();
    // Init accepts a null item. Such an icon shows its count, and a tap on it plays the sound and
    // opens no tooltip.
    if (item && icon) ToolTip::Show(item, icon->gameObject(), ePosDirection::Auto);
}

// ---- a row

void SelectDungeonLevelItem::Awake() {
    // Builds the reward strips of both kinds for a row, since Init decides afterwards which of
    // them is shown.
    engine::GameObject* self = gameObject();
    engine::Ref<SelectDungeonLevelItem> me(this);
    title = engine::GameObject::Create("Title", self)->AddComponent<widgets::Label>();
    ticketAmount = engine::GameObject::Create("TicketAmount", self)->AddComponent<widgets::Label>();
    enterButton = WindowAssets::MakeButton(self, "Enter", [me] {
        if (SelectDungeonLevelItem* row = me.get()) row->OnClick_Enter();
    });
    button = engine::GameObject::Create("Label", enterButton->gameObject())->AddComponent<widgets::Label>();
    icon = P::Sprite(self, "Icon");
    ticketIcon = P::Sprite(self, "TicketIcon");
    dropRateTitle = P::Label(self, "DropRateTitle");
    reward1Container = P::Object(self, "Reward1");
    for (int k = 0; k < DROP_ICONS; ++k) {
        engine::GameObject* parent = reward1Container.get();
        // The fifth icon gets a parent of its own, so that Init can hide the icon and its rate
        // together where a dungeon has four drops.
        if (k == DROP_ICONS - 1) {
            lastDungeonReward = P::Object(parent, "LastDungeonReward");
            parent = lastDungeonReward.get();
        }
        // k is captured by value, so a button keeps its own index into dropItem after the loop has
        // ended.
        widgets::Button* b = P::Button(parent, Format::Str("DropIcon{0}", k + 1), [me, k] {
            if (SelectDungeonLevelItem* row = me.get()) row->OnClick_Reward(k);
        });
        dropIcon[k] = b->gameObject()->GetComponent<widgets::Sprite>();
        if (!dropIcon[k]) dropIcon[k] = b->gameObject()->AddComponent<widgets::Sprite>();
        dropRateLabel[k] = P::Label(parent, Format::Str("DropRate{0}", k + 1));
    }
    reward2Container = P::Object(self, "Reward2");
    raidList = P::MakeList(reward2Container.get(), "Panel", 0);
    // A row 700 x 150: the icon and the ticket price at the left; the title, the drop rates' caption and the
    // drop icons with their rates (or the raid's drops, 64 apart, scrolling inside their strip) beside
    // them; the enter button at the right.
    namespace L = widgets::Layout;
    L::Place(icon->gameObject(), {-290, 20}, {90, 90});
    L::Place(ticketIcon->gameObject(), {-310, -50}, {30, 30});
    L::Place(ticketAmount->gameObject(), {-260, -50}, {60, 26});
    L::Place(title->gameObject(), {-90, 55}, {300, 36});
    L::Place(dropRateTitle->gameObject(), {-90, 22}, {300, 28});
    L::Place(reward1Container.get(), {-170, -30});
    L::Place(reward2Container.get(), {-170, -30});
    for (int k = 0; k < DROP_ICONS; ++k) {
        // Steps of 64 with icons 52 wide leave 12 units between neighbours: icon 0 stands at x 0
        // in its parent, icon 4 at 256.
        L::Place(dropIcon[k]->gameObject(), {64 * static_cast<float>(k), 0}, {52, 52});
        L::Place(dropRateLabel[k]->gameObject(), {64 * static_cast<float>(k), -36}, {62, 20});
    }
    raidList.panel->baseClipRegion = {147, 27.8f, 330, 90};
    raidList.grid->cellWidth = 64;
    raidList.grid->cellHeight = 64;
    L::Place(enterButton->gameObject(), {260, 0}, {160, 96});
}

void SelectDungeonLevelItem::Init(SelectDungeonLevel* parent, std::shared_ptr<DungeonInfo> record, int rowLevel) {
    selectDungeonLevel = parent;
    // The row shares this record with the window, and IsSweep reads maxClearLevel when it is
    // called: with 57 open, row 57 enters the battle and row 56 sweeps.
    dungeon = std::move(record);
    level = rowLevel;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(dungeon->GetBossIcon());
    P::SetText(dropRateTitle, Format::Str("{0}:", Locale::Text("보상")));
    if (widgets::Sprite* s = ticketIcon.get()) s->SetSpriteName(dungeon->GetTicketIcon());
    // IsSweep and GetNeedTicketAmount read dungeon and level, so both must be set before these
    // captions. A raid row asks for 2 tickets, a dungeon row for 1.
    button->SetText(IsSweep() ? Locale::Text("스매쉬!") : Locale::Text("던전 입장"));
    ticketAmount->SetText(std::to_string(GetNeedTicketAmount()));
    // Both strips go off first and the branch for the row's kind turns its own back on, so a row
    // set up again never shows two.
    P::SetActive(reward1Container, false);
    P::SetActive(reward2Container, false);
    if (!dungeon->isDungeon) {
        title->SetText(Format::Str("{0} Lv.{1}({2}: {3}%)", dungeon->GetName(), level, Locale::Text("드롭 확률"),
                                   DungeonInfo::GetDungeonItemDropPercentage(level)));
        P::SetActive(reward2Container, true);
        raidList.Clear();
        raidDropItems.clear();
        engine::Ref<SelectDungeonLevelItem> me(this);
        Invoke(ADD_DROPS, SelectDungeonLevel::FILL_DELAY, [me] {
            if (SelectDungeonLevelItem* row = me.get()) row->AddDropItem();
        });
        return;
    }
    const int server = DataManager::settedMainServer;
    const bool five = server == 1 || server == 20;
    // The size set here is the number of icons the loop below fills, 5 on main servers 1 and 20
    // and 4 elsewhere; OnClick_Reward tests its index against it.
    dropItem.assign(five ? 5 : 4, nullptr);
    P::SetActive(lastDungeonReward, five);
    title->SetText(Format::Str("{0} Lv.{1}", dungeon->GetName(), level));
    P::SetActive(reward1Container, true);
    using Q = eItemQuality;
    // The slots run B, A, S, S, S, the last two taking the S items with index 1 and 2. A slot may
    // be null, and its icon is then left as it is.
    dropItem[0] = dungeon->GetDropItem(Q::B, 0);
    dropItem[1] = dungeon->GetDropItem(Q::A, 0);
    dropItem[2] = dungeon->GetDropItem(Q::S, 0);
    dropItem[3] = dungeon->GetDropItem(Q::S, 1);
    if (five) dropItem[4] = dungeon->GetDropItem(Q::S, 2);
    for (size_t k = 0; k < dropItem.size(); ++k)
        if (dropItem[k]) CraftParts::SetItemIcon(dropIcon[k], *dropItem[k]);
    // The figures of the driver's payout: the second S at half the S chance (at most 5 %) with half the
    // count (at least 1), the third at half the chance (at most 2 %), one piece.
    const float p = DungeonInfo::GetDropRatePercentage(Q::S, level);
    const int c = DungeonInfo::GetDropCount(Q::S, level);
    constexpr const char* kLine = "x{0}\r\n[sub]{1}%[sub]";
    P::SetText(dropRateLabel[0], Format::Str("x{0}", DungeonInfo::GetDropCount(Q::B, level)));
    P::SetText(dropRateLabel[1], Format::Str(kLine, DungeonInfo::GetDropCount(Q::A, level),
                                             ExtensionMethods::ToDecimalPointFormat(DungeonInfo::GetDropRatePercentage(Q::A, level), 0)));
    P::SetText(dropRateLabel[2], Format::Str(kLine, c, ExtensionMethods::ToDecimalPointFormat(p, 1)));
    // With c = 5 and p = 12, the floor of 2.5 shows x2, and half of 12 is over the cap, so 5 is
    // shown. With c = 1 the floor gives 0 and max lifts it to 1.
    P::SetText(dropRateLabel[3], Format::Str(kLine, std::max(1, static_cast<int>(std::floor(c * 0.5f))), std::min(p * 0.5f, 5.0f)));
    if (five) P::SetText(dropRateLabel[4], Format::Str(kLine, 1, std::min(p * 0.5f, 2.0f)));
}

void SelectDungeonLevelItem::AddDropItem() {
    if (!dungeon) return;
    for (const ItemInfo::Ptr& item : dungeon->GetRaidDropItemList()) {
        if (!item) continue;
        engine::GameObject* go = P::Object(raidList.GridObject(), "SelectDungeonLevelDropItem");
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        auto* drop = go->AddComponent<SelectDungeonLevelDropItem>();
        drop->Init(item, DungeonInfo::GetDropItemCount(level, item->itemID));
        raidDropItems.emplace_back(drop);
    }
    ResetView();
}

void SelectDungeonLevelItem::ResetView() { raidList.ResetView({0, 0, 0}, {-11, -27.8f}); }

void SelectDungeonLevelItem::OnClick_Reward(int k) {
    SoundManager::PlayButtonClick();
    // A row with four drops has no entry for k = 4, and a raid row keeps null entries from its
    // construction; both stop here before the item is read.
    if (k < 0 || k >= static_cast<int>(dropItem.size()) || !dropItem[k] || !dropIcon[k]) return;
    ToolTip::Show(dropIcon[k]->gameObject(), dropItem[k]->GetItemTooltipWithTitle(), ePosDirection::Auto, false);
}

void SelectDungeonLevelItem::SetWindowButtons(bool enable) {
    if (SelectDungeonLevel* window = selectDungeonLevel.get()) window->SetEnableButton(enable);
}

void SelectDungeonLevelItem::OnClick_Enter() {
    SoundManager::PlayButtonClick();
    // The enter buttons of all rows go off during the checks, so a second tap cannot start another
    // entry. A return below that starts nothing has to switch them on again.
    SetWindowButtons(false);
    DataManager* data = DataManager::Instance();
    // This only compares. The tickets are taken in ConsumeTicket, once the sweep, the battle or
    // the raid goes ahead.
    if (!data->IsEnoughAsset(eAssetType::DungeonTicket, GetNeedTicketAmount())) {
        SetWindowButtons(true);
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::DungeonTicket,
                                            static_cast<int64_t>(GetNeedTicketAmount()), true);
        return;
    }
    GameManager* game = GameManager::Instance();
    if (dungeon->isDungeon) {
        // The game manager has to know the dungeon and level first, because neither
        // SetClearDungeon below nor StartDungeon after the reply is given them.
        game->SetDungeonLevel(dungeon, level);
        if (IsSweep()) {
            // A dungeon sweep ends here without the connection check; a raid sweep goes through it
            // and is settled in EnterRaid.
            ConsumeTicket(false);
            game->SetClearDungeon(true);
            SetWindowButtons(true);
            return;
        }
    } else {
        const UserData* user = data->userData.get();
        // A missing user record counts as not having reached the stage, so the raid stays closed
        // then.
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
    // The reply arrives in OnResult, and the buttons stay off until then.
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
    // The amount changes at once, but a save is forced only when the caller asks for it or the
    // draw comes out as 0.
    if (forceSave || engine::Random::Range(0, 3) == 0) data->ForceSaveData(true, false, true);
}

void SelectDungeonLevelItem::StartDungeon() {
    ConsumeTicket(false);
    // Nothing here switches the buttons on again after the start; the next Show drops these rows
    // and builds new ones.
    SetWindowButtons(false);
    GameManager* game = GameManager::Instance();
    game->StartDungeon();
    game->ShowModeDamageMeter(eGameType::Dungeon, 2);
}

void SelectDungeonLevelItem::EnterRaid() {
    // Set before both paths, since neither SetClearRaid nor the hero choice is given the dungeon
    // or the level.
    Raid::Instance()->SetRaid(dungeon, level);
    if (IsSweep()) {
        // A raid sweep forces the save, while a dungeon sweep leaves it to the draw.
        ConsumeTicket(true);
        GameManager::Instance()->SetClearRaid(true);
        SetWindowButtons(true);
        return;
    }
    // The hero choice may end without a Confirm, and OnResult then does nothing, so the buttons
    // come back before that window opens. The tickets are paid in StartRaid, after the Confirm.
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

void SelectDungeonLevel::Awake() {
    if (rows.panel) return;
    icon = P::Sprite(gameObject(), "Icon");
    title = P::Label(gameObject(), "Title");
    rows = P::MakeList(gameObject(), "Panel", 1);
    engine::Ref<SelectDungeonLevel> me(this);
    closeButton = WindowAssets::MakeButton(gameObject(), "Close", [me] {
        if (SelectDungeonLevel* window = me.get()) window->OnClick_Close();
    });
    levelDownButton = WindowAssets::MakeButton(gameObject(), "LevelDown", [me] {
        if (SelectDungeonLevel* window = me.get()) window->OnClick_LevelDown();
    });
    // Where the battle menu's top row stands: the dungeon's icon and name, the level-down and close buttons
    // at the right; the levels in 700 x 150 cells in the view below (y -25 to -460).
    namespace L = widgets::Layout;
    L::Place(icon->gameObject(), {-310, 10}, {50, 50});
    L::Place(title->gameObject(), {-130, 10}, {300, 40});
    L::Place(levelDownButton->gameObject(), {190, 10}, {120, 60});
    L::Place(closeButton->gameObject(), {310, 10}, {80, 60});
    rows.panel->baseClipRegion = {0, -242.5f, 720, 435};
    rows.grid->cellWidth = 700;
    rows.grid->cellHeight = 150;
    // The first cell is centred at -100 and is 150 high, so its top edge lies at -25, the upper
    // edge of the clip region (-242.5 plus half of 435).
    L::Place(rows.GridObject(), {0, -100});
}

void SelectDungeonLevel::Show(std::shared_ptr<DungeonInfo> record) {
    Awake();
    ContentPanel::Fit(rows.panel.get());
    gameObject()->SetActive(true);
    SelectArrow::DoHide();
    // record is a by-value parameter, so Show(dungeon), used to rebuild the same list, moves a
    // second pointer back in and the record stays alive.
    dungeon = std::move(record);
    if (dungeon) {
        if (widgets::Sprite* s = icon.get()) {
            s->atlas = dungeon->GetAtlas();
            s->SetSpriteName(dungeon->GetIcon());
        }
        P::SetText(title, dungeon->GetName());
    }
    rows.Clear();
    list.clear();
    // AddItem empties list but not the grid, so two pending fills would put the levels in twice.
    // Cancelling leaves one.
    CancelInvoke(ADD_ITEM);
    engine::Ref<SelectDungeonLevel> me(this);
    Invoke(ADD_ITEM, FILL_DELAY, [me] {
        if (SelectDungeonLevel* window = me.get()) window->AddItem();
    });
    UpdatePanelSize();
    ContentPanel::Follow(rows.panel, subscribed_);
}

void SelectDungeonLevel::UpdatePanelSize() { ContentPanel::Update(rows.panel.get()); }

void SelectDungeonLevel::AddItem() {
    list.clear();
    if (!dungeon) return;
    const int limit = RowLimit(dungeon->maxClearLevel);
    // Counts down until the limit or level 1 is reached: with 250 open the 16 rows are 250 to 235,
    // with 5 open there are five rows.
    for (int level = dungeon->maxClearLevel; level >= 1 && static_cast<int>(list.size()) < limit; --level) {
        engine::GameObject* go = engine::GameObject::Create("SelectDungeonLevelItem", rows.GridObject());
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        auto* row = go->AddComponent<SelectDungeonLevelItem>();
        row->Init(this, dungeon, level);
        list.emplace_back(row);
    }
    // The front row holds the highest open level, the one row that starts a battle, so the
    // mission's arrow points at its button.
    if (MissionManager::GetCurrentMissionID() == eMissionID::DungeonClear && !list.empty() && list.front())
        SelectArrow::DoShow(list.front()->enterButton->gameObject(), GUIDE_DEPTH);
    ResetView();
}

void SelectDungeonLevel::ResetView() {
    if (widgets::Grid* g = rows.grid.get()) g->Reposition();
    if (widgets::Panel* p = rows.panel.get()) Util::ResetView(p);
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
    // This changes the shared record and not just the view: 57 becomes 47, 8 becomes 1. Show then
    // rebuilds the rows, and level 47 is the one that enters the battle.
    dungeon->maxClearLevel = std::max(1, dungeon->maxClearLevel - 10);
    Show(dungeon);
}
