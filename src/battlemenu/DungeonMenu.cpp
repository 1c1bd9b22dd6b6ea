/*
 * Builds the rows of the dungeon and raid tabs and answers the taps on them. A list's Init empties
 * it and schedules the fill for a moment later; the fill asks the subclass for its records and
 * makes one row for each. A dungeon row sets its four or five drop icons at once, while a raid row
 * schedules a second fill for its scrolling drop list. Enter passes the row's record on to the
 * level choice of the PvP menu, and a drop icon opens its item's tooltip.
 */
#include "battlemenu/DungeonMenu.h"

#include "battlemenu/ContentPanel.h"
#include "battlemenu/PvPUI.h"
#include "battlemenu/RaidItems.h"
#include "core/DeviceManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Grid.h"
#include "itemui/CraftParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "server/CommonDefinition.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"

namespace P = ItemWindowParts;

namespace {
// The names under which the delayed fills are scheduled; the first also serves to cancel a fill
// that is still waiting.
constexpr const char* ADD_LIST = "AddDungeonList";
constexpr const char* ADD_DROPS = "AddDropItem";
constexpr int GUIDE_DEPTH = 300;
}  // namespace

// ---- a row

void DungeonItem::Awake() { MakeParts(); }

void DungeonItem::MakeParts() {
    if (icon) return;  // a row made under a hidden tab gets its parts from Init
    engine::GameObject* self = gameObject();
    engine::Ref<DungeonItem> me(this);
    icon = P::Sprite(self, "Icon");
    title = P::Label(self, "Title");
    rewardLabel = P::Label(self, "RewardLabel");
    reward1Container = P::Object(self, "Reward1");
    for (int k = 0; k < DROP_ICONS; ++k) {
        engine::GameObject* parent = reward1Container.get();
        // The fifth icon gets a parent of its own, so that Init can hide it with one switch where
        // only four drops are shown.
        if (k == DROP_ICONS - 1) {
            lastDungeonReward = P::Object(reward1Container.get(), "LastDungeonReward");
            parent = lastDungeonReward.get();
        }
        // The index is captured by value, so each button reports its own k from 0 to 4, while the
        // object names count from DropIcon1 to DropIcon5.
        widgets::Button* b = P::Button(parent, Format::Str("DropIcon{0}", k + 1), [me, k] {
            if (DungeonItem* row = me.get()) row->OnClick_Reward(k);
        });
        // The button may already carry a sprite, and one is added only if it does not.
        dropIcon[k] = b->gameObject()->GetComponent<widgets::Sprite>();
        if (!dropIcon[k]) dropIcon[k] = b->gameObject()->AddComponent<widgets::Sprite>();
    }
    reward2Container = P::Object(self, "Reward2");
    raidList = P::MakeList(reward2Container.get(), "RaidPanel", 0);
    if (widgets::ScrollView* s = raidList.scrollView.get()) s->movement = widgets::ScrollView::Movement::Horizontal;
    widgets::Button* enter = P::Button(self, "Enter", [me] {
        if (DungeonItem* row = me.get()) row->OnClick_Enter();
    });
    enterFrame = enter->gameObject();
    // A row 700 x 150: the icon at the left; the title, the reward caption and the drop icons (or the raid's
    // drop list, 64 apart, scrolling inside its strip) beside it; the enter button at the right.
    namespace L = widgets::Layout;
    L::Place(icon->gameObject(), {-290, 0}, {110, 110});
    L::Place(title->gameObject(), {-90, 45}, {300, 40});
    L::Place(rewardLabel->gameObject(), {-90, 5}, {300, 30});
    L::Place(reward1Container.get(), {-170, -40});
    L::Place(reward2Container.get(), {-170, -40});
    // The icons stand at x 0, 64, 128, 192 and 256 within their parents, which leaves 8 between
    // icons 56 wide.
    for (int k = 0; k < DROP_ICONS; ++k) L::Place(dropIcon[k]->gameObject(), {64 * static_cast<float>(k), 0}, {56, 56});
    if (widgets::Panel* p = raidList.panel.get()) p->baseClipRegion = {63.9f, 20.72f, 330, 70};
    if (widgets::Grid* g = raidList.grid.get()) {
        g->cellWidth = 64;
        g->cellHeight = 64;
    }
    L::Place(enterFrame.get(), {260, 0}, {160, 96});
}

void DungeonItem::Init(std::shared_ptr<DungeonInfo> record) {
    MakeParts();
    dungeon = std::move(record);
    // A row without a record keeps its parts but gets no content; enter and the delayed fill test
    // for the same null.
    if (!dungeon) return;
    P::SetText(rewardLabel, Format::Str("{0}:", Locale::Text("획득 가능 보상")));
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = dungeon->GetAtlas();
        s->SetSpriteName(dungeon->GetIcon());
    }
    P::SetText(title, dungeon->GetName());
    // Both drop areas go off before the fitting one comes on, so a row that changes its kind of
    // record does not show two.
    P::SetActive(reward1Container, false);
    P::SetActive(reward2Container, false);
    if (!dungeon->isDungeon) {
        raidList.Clear();
        raidDropItems.clear();
        P::SetActive(reward2Container, true);
        engine::Ref<DungeonItem> me(this);
        // The callback checks that the row still exists, since the list can be rebuilt before the
        // delay is over.
        Invoke(ADD_DROPS, DungeonListMenu::FILL_DELAY, [me] {
            if (DungeonItem* row = me.get()) row->AddDropItem();
        });
        return;
    }
    const int server = DataManager::settedMainServer;
    // Main servers 1 and 20 show the third S item as a fifth drop; the others stop at four.
    const bool five = server == 1 || server == 20;
    dropItem.assign(five ? 5 : 4, nullptr);
    P::SetActive(lastDungeonReward, five);
    P::SetActive(reward1Container, true);
    // This order is that of the icons and of the index in OnClick_Reward: B, A, then the S items.
    // For Hell it runs EvilEssence, BlackBlood, SpritDead, GhostBead and, with five, LivingFire.
    dropItem[0] = dungeon->GetDropItem(eItemQuality::B, 0);
    dropItem[1] = dungeon->GetDropItem(eItemQuality::A, 0);
    dropItem[2] = dungeon->GetDropItem(eItemQuality::S, 0);
    dropItem[3] = dungeon->GetDropItem(eItemQuality::S, 1);
    if (five) dropItem[4] = dungeon->GetDropItem(eItemQuality::S, 2);
    // An item the catalogue did not give leaves its icon untouched, and a tap on that icon shows
    // nothing.
    for (size_t k = 0; k < dropItem.size(); ++k)
        if (dropItem[k]) CraftParts::SetItemIcon(dropIcon[k], *dropItem[k]);
}

// Adds one entry per raid drop. The record's list is empty until the catalogue holds all its
// items, and a fill at that time leaves the strip empty.
void DungeonItem::AddDropItem() {
    if (!dungeon) return;
    for (const ItemInfo::Ptr& item : dungeon->GetRaidDropItemList()) {
        engine::GameObject* go = engine::GameObject::Create(RaidDropItem::TEMPLATE_NAME, raidList.GridObject());
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        auto* drop = go->AddComponent<RaidDropItem>();
        drop->Init(item, raidList.scrollView.get());
        raidDropItems.emplace_back(drop);
    }
    // The view is reset after the last entry is in, so that the new entries are all there for it.
    ResetView();
}

void DungeonItem::ResetView() { raidList.ResetView({0, 0, 0}, {72.1f, -20.72f}); }

void DungeonItem::OnClick_Enter() {
    SoundManager::PlayButtonClick();
    if (!dungeon) return;
    const UserData* user = DataManager::Instance()->userData.get();
    // Without user data the best stage counts as 0, which keeps the raid's stage test closed.
    const int best = user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 0;
    // One of the three is enough: a dungeon passes at once, a raid passes on server group 4
    // whatever the stage, and on group 5 it needs the cleared Forest stage.
    if (dungeon->isDungeon || DataManager::GetServerGroup() < 5 || best >= CommonDefinition::CAN_ENTER_RAID_CLEAR_STAGE) {
        DeviceManager::AddBackMenuQueue(eMainManu::PvP);
        if (PvPUI* menu = PvPUI::Current()) menu->ShowSelectDungeonLevel(dungeon);
        return;
    }
    Toast::Show(eToastType::NormalMessage,
                Format::Str(Locale::Text("{0} 스테이지를 클리어해야 합니다."), CommonDefinition::CAN_ENTER_RAID_CLEAR_STAGE), 0,
                Toast::DEFAULT_TIME);
}

void DungeonItem::OnClick_Reward(int k) {
    SoundManager::PlayButtonClick();
    // With four drops k = 4 fails the size test, and a null entry is a drop without an item.
    if (k < 0 || k >= static_cast<int>(dropItem.size()) || !dropItem[k]) return;
    widgets::Sprite* s = dropIcon[k].get();
    if (!s) return;
    ToolTip::Show(s->gameObject(), dropItem[k]->GetItemTooltipWithTitle(), ePosDirection::Auto, false);
}

// ---- the lists

void DungeonListMenu::Awake() {
    if (list.panel) return;
    list = P::MakeList(gameObject(), "Panel", 1);
    // The rows in 700 x 150 cells in the tab's view below the battle menu's top buttons (y -25 to -460).
    list.panel->baseClipRegion = {0, -242.5f, 720, 435};
    list.grid->cellWidth = 700;
    list.grid->cellHeight = 150;
    widgets::Layout::Place(list.GridObject(), {0, -100});
}

void DungeonListMenu::Init() {
    ContentPanel::Fit(list.panel.get());
    list.Clear();
    rows.clear();
    engine::Ref<DungeonListMenu> me(this);
    // Cancelling first means that two Init calls within the delay leave one fill waiting, not two
    // that would double the rows.
    CancelInvoke(ADD_LIST);
    Invoke(ADD_LIST, FILL_DELAY, [me] {
        if (DungeonListMenu* menu = me.get()) menu->AddDungeonList();
    });
    UpdatePanelSize();
    ContentPanel::Follow(list.panel, subscribed_);
}

void DungeonListMenu::UpdatePanelSize() { ContentPanel::Update(list.panel.get()); }

void DungeonListMenu::AddDungeonList() {
    // Only the references are dropped here; the list itself is cleared in Init, so a fill belongs
    // after an Init.
    rows.clear();
    for (const std::shared_ptr<DungeonInfo>& record : Records()) {
        engine::GameObject* go = engine::GameObject::Create("DungeonItem", list.GridObject());
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        auto* row = go->AddComponent<DungeonItem>();
        row->Init(record);
        rows.emplace_back(row);
    }
    ResetView();
}

void DungeonListMenu::ResetView() {
    // The grid places the rows before the view is reset, as the reset has to work with their final
    // positions.
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
    if (widgets::Panel* p = list.panel.get()) Util::ResetView(p);
}

std::vector<std::shared_ptr<DungeonInfo>> DungeonMenu::Records() const {
    const UserData* user = DataManager::Instance()->userData.get();
    // Without user data the tab simply has no rows. The pointers are shared, so a row keeps its
    // record alive even if the user data are replaced.
    return user ? user->dungeonData.GetDungeonList() : std::vector<std::shared_ptr<DungeonInfo>>{};
}

std::vector<std::shared_ptr<DungeonInfo>> RaidMenu::Records() const {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->dungeonData.GetRaidList() : std::vector<std::shared_ptr<DungeonInfo>>{};
}

void DungeonMenu::ShowQuestArrow() {
    if (!gameObject()->activeInHierarchy() || MissionManager::GetCurrentMissionID() != eMissionID::DungeonClear) return;
    // Before the delayed fill has run there is no row to point at, and this call then shows no
    // arrow.
    if (rows.empty() || !rows.front()) return;
    SelectArrow::DoShow(rows.front()->enterFrame.get(), GUIDE_DEPTH);
}
