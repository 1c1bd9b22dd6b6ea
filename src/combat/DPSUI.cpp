/*
 * Builds the damage panel and keeps one row object per hero, filled from DPSManager. Choosing a
 * tab sets currentDPSGameType and drops the rows; AddDPSList creates them again 0.1 s later,
 * registers their heroes with the meter and fills them at once through BattleUpdate. After that
 * BattleUpdate rewrites the rows in rank order whenever the meter allows it. For the guild tab,
 * UpdateGuildAllyList has to fill guildAllyList before the rows are built, because they come from
 * that list and not from the roster.
 */
#include "combat/DPSUI.h"

#include <utility>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "battle/eGameType.h"
#include "combat/DPSItem.h"
#include "combat/DPSManager.h"
#include "combat/Unit.h"
#include "core/DeviceManager.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "heroes/HeroUI.h"
#include "player/DataManager.h"
#include "player/UserCharacterData.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/TabItem.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace {

// Indexed by tab, in step with TAB_TITLES: a tab moved in one array must move in the other, or a
// title would stand over another mode's counts.
constexpr eGameType TAB_TYPES[DPSUI::TAB_COUNT] = {eGameType::Stage, eGameType::PvP, eGameType::Dungeon,
                                                   eGameType::GuildHeadHeroBattle};
constexpr std::string_view TAB_TITLES[DPSUI::TAB_COUNT] = {Locale::Key("스테이지"), Locale::Key("PvP"),
                                                            Locale::Key("던젼"), Locale::Key("길드전")};

// The tabs' row: four tabs from the left edge, the three buttons after them.
constexpr int TAB_WIDTH = 90;
constexpr int BUTTON_WIDTH = 70;
constexpr int BAR_HEIGHT = 60;

// Names the same two modes as DPSManager::IsGuildGroup. The two have to agree, or guild heroes
// would be registered in one group and read from another.
bool IsGuildRows(eGameType type) { return type == eGameType::GuildHeadHeroBattle || type == eGameType::MaterialDungeon; }

eGameType CurrentGameType() { return GameManager::Instance()->GetCurrentGameType(); }

}  // namespace

// Creates the objects and makes this panel the one Current() returns. The tabs have no titles and
// the grid no rows until Init runs.
DPSUI* DPSUI::Build(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("DPSUI", parent);
    DPSUI* ui = go->AddComponent<DPSUI>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", go);
    ui->panel = panel;
    for (int i = 0; i < TAB_COUNT; ++i) {
        engine::GameObject* tabObject = engine::GameObject::Create("Tab", panel);
        auto* tab = tabObject->AddComponent<TabItem>();
        tab->tabSprite = tabObject->AddComponent<widgets::Sprite>();
        tab->tabLabel = engine::GameObject::Create("Label", tabObject)->AddComponent<widgets::Label>();
        tab->tabSprite->SetDimensions(TAB_WIDTH, BAR_HEIGHT);
        // Tabs sit 100 apart and are 90 wide, which leaves a gap of 10: x is -290, -190, -90 and
        // 10.
        tabObject->transform().SetLocalPosition({-290.0f + 100.0f * static_cast<float>(i), 0, 0});
        tabObject->AddComponent<widgets::TouchBox>();
        tab->tabButton = tabObject->AddComponent<widgets::Button>();
        tab->tabButton->onClick.push_back([ui, i] { ui->OnClick_Tab(i); });
        ui->tabItem.emplace_back(tab);
    }
    // The clear, pause and close buttons on the tabs' row, right of them.
    const std::pair<const char*, void (DPSUI::*)()> buttons[] = {
        {"Clear", &DPSUI::OnClick_Clear}, {"Pause", &DPSUI::OnClick_Pause}, {"Close", &DPSUI::OnClick_Close}};
    // With a step of 75 and a width of 70 the buttons stand at 150, 225 and 300, 5 apart.
    float x = 150;
    for (const auto& [name, onClick] : buttons) {
        // The handler holds a Ref and looks the panel up on each press, so a press does nothing
        // once the panel is gone.
        widgets::Button* button = WindowAssets::MakeButton(panel, name, [self = engine::Ref<DPSUI>(ui), handler = onClick] {
            if (DPSUI* d = self.get()) (d->*handler)();
        });
        button->GetComponent<widgets::Sprite>()->SetDimensions(BUTTON_WIDTH, BAR_HEIGHT);
        button->transform().SetLocalPosition({x, 0, 0});
        x += 75;
    }
    ui->grid = engine::GameObject::Create("Grid", panel);
    current_ = ui;
    go->SetActive(false);  // the hero menu shows it
    return ui;
}

DPSUI* DPSUI::Current() { return current_.get(); }

// Marks the first tab, which matches Stage, the starting value of currentDPSGameType that the row
// list is built from.
void DPSUI::Init() {
    for (int i = 0; i < TAB_COUNT && i < static_cast<int>(tabItem.size()); ++i)
        if (TabItem* tab = tabItem[i].get()) {
            tab->Init(Locale::Text(TAB_TITLES[i]));
            tab->SetSelect(i == 0);
        }
    UpdateHeroList();
}

void DPSUI::ShowTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= TAB_COUNT) return;
    for (auto& ref : tabItem)
        if (TabItem* tab = ref.get()) tab->SetSelect(false);
    // Set before UpdateHeroList, because the delayed AddDPSList reads this field to choose the
    // heroes and the group.
    currentDPSGameType = TAB_TYPES[tabIndex];
    if (tabIndex < static_cast<int>(tabItem.size()))
        if (TabItem* tab = tabItem[tabIndex].get()) tab->SetSelect(true);
    UpdateHeroList();
    // A beginner mission of the hero menu points back at the hero menu's button.
    switch (MissionManager::GetCurrentMissionID()) {
        case eMissionID::HeroLevelUp:
        case eMissionID::HeroAutoLevelUp:
        case eMissionID::HeroPurchase:
        case eMissionID::Rebirth:
        case eMissionID::HeroReinforce:
        case eMissionID::HeroPromote:
        case eMissionID::HeroSkillLevelUp:
        case eMissionID::HeroFormation:
            SelectArrow::DoHide();
            MainMenu::Instance()->ShowArrow(eMainManu::Hero);
            break;
        default: break;
    }
}

void DPSUI::OnClick_Tab(int tabIndex) {
    // In these modes a tap cannot change the tab. ShowTab has no such check, so code can still
    // switch to the guild tab by calling it directly.
    switch (CurrentGameType()) {
        case eGameType::GuildHeadHeroBattle:
        case eGameType::GuildEliteBattle:
        case eGameType::MaterialDungeon: return;
        default: ShowTab(tabIndex);
    }
}

// Cancelling the pending call first means that several calls in quick succession end in one build,
// 0.1 s after the last. Until then the list is empty and BattleUpdate returns before it uses up
// the meter's permission.
void DPSUI::UpdateHeroList() {
    for (auto& ref : dpsItemList)
        if (DPSItem* row = ref.get()) engine::Destroy(row->gameObject());
    dpsItemList.clear();
    CancelInvoke("AddDPSList");
    Invoke("AddDPSList", 0.1f, [this] { AddDPSList(); });
}

void DPSUI::AddDPSList() {
    std::vector<const UserCharacterInfo*> heroes;
    if (IsGuildRows(currentDPSGameType)) {
        heroes = guildAllyList;
    } else if (UserData* user = DataManager::Instance()->userData.get()) {
        const eGameType now = CurrentGameType();
        const bool island = now == eGameType::ResourcesIslandVSCom || now == eGameType::ResourcesIslandVsPlayer;
        for (UserCharacterInfo* h : user->userCharacterData.GetAllocatedCharacterList(island ? 3 : -1)) heroes.push_back(h);
    }
    DPSManager* meter = DPSManager::Instance();
    int position = 0;
    for (const UserCharacterInfo* hero : heroes) {
        engine::GameObject* rowObject = Util::CreateGameObject(eGamePrefabType::UI, DPSItem::TEMPLATE_NAME);
        DPSItem* row = rowObject ? rowObject->GetComponent<DPSItem>() : nullptr;
        // A hero whose row could not be made is skipped whole: it takes no rank number and is not
        // registered with the meter here.
        if (!row) continue;
        rowObject->SetParent(grid.get(), false);
        // Null counts give the row its empty look; the BattleUpdate at the end writes the real
        // figures and order.
        row->Init(hero, currentDPSGameType, ++position, nullptr);
        dpsItemList.emplace_back(row);
        meter->AddHero(currentDPSGameType, hero);
    }
    // Raises the flags and the permission, so the BattleUpdate that follows can fill the new rows
    // without waiting for the next second.
    meter->SetNeedUpdate();
    BattleUpdate();
}

void DPSUI::UpdateGuildAllyList() {
    guildAllyList.clear();
    for (Unit* unit : UnitManager::Instance()->allyList)
        if (unit && unit->characterInfo) guildAllyList.push_back(unit->characterInfo);
}

// The list holds plain pointers that do not keep the heroes alive. On the guild tab the rows hold
// the same pointers, so they are dropped too, and the later rebuild finds the list empty.
void DPSUI::ResetGuildAllyList() {
    guildAllyList.clear();
    if (IsGuildRows(currentDPSGameType)) UpdateHeroList();
}

// Every check comes before SetUpdate, which spends the permission: returning after it would lose a
// refresh. The guild tab also keeps its last figures once the current mode is no longer a guild
// one.
void DPSUI::BattleUpdate() {
    DPSManager* meter = DPSManager::Instance();
    if (dpsItemList.empty() || !meter->IsNeedUpdate(currentDPSGameType)) return;
    if (IsGuildRows(currentDPSGameType) && !IsGuildRows(CurrentGameType())) return;
    if (!DPSManager::IsOn()) return;
    const std::vector<DPSManager::Row> rows = meter->SetUpdate(currentDPSGameType);
    // Row objects stay where they are and take on the hero of their rank, so row 0 always gets the
    // highest total. With more counted heroes than rows, the lowest totals are left out.
    for (size_t i = 0; i < rows.size() && i < dpsItemList.size(); ++i)
        if (DPSItem* row = dpsItemList[i].get()) row->Init(rows[i].first, currentDPSGameType, static_cast<int>(i) + 1, &rows[i].second);
}

void DPSUI::SetSelect(const UserCharacterInfo* hero) {
    // A null hero clears the selection on all rows; the test on hero keeps a row without a hero
    // from matching it.
    for (auto& ref : dpsItemList)
        if (DPSItem* row = ref.get()) row->SetSelect(hero && row->GetHero() == hero);
}

void DPSUI::OnClick_Clear() { DPSManager::Instance()->DoClear(); }

void DPSUI::OnClick_Pause() {
    // Read before the switch, since both the new value and the message depend on the old state.
    // Switching off stops the counting in AddDamage as well as the redraw.
    const bool wasOn = DPSManager::IsOn();
    DPSManager::SetOn(!wasOn);
    Toast::Show(eToastType::NormalMessage, Locale::Text(wasOn ? "DPS 보기가 비활성화 되었습니다." : "DPS 보기가 활성화 되었습니다."), 0, 2.3f);
}

void DPSUI::OnClick_Close() { DoClose(); }

void DPSUI::DoClose() {
    if (CurrentGameType() == eGameType::Stage) {
        HeroUI::ShowMenu(eHeroMenu::Main, 0);
        return;
    }
    // Only asks; the battle goes on until the answer comes back through OnResult.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("전투를 포기하고 나갈까요?"));
}

void DPSUI::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::SimpleConfirm) return;
    if (result == eMessageBoxResult::Confirm) {
        // The mode's own give-up: a loss, training's plain end, nothing in the raid.
        GameManager* game = GameManager::Instance();
        // The battle may have ended while the question was open, and then there is nothing left to
        // give up.
        if (!game->finishedBattle) game->GiveUpBattle();
    } else if (result == eMessageBoxResult::Cancel) {
        DeviceManager::AddBackMenuQueue(eMainManu::Hero);
    }
}

bool DPSUI::IsShow() const {
    // Tests the whole hierarchy, so the panel counts as hidden when a parent is inactive, even if
    // it is active itself.
    const engine::GameObject* p = panel.get();
    return p && p->activeInHierarchy();
}
