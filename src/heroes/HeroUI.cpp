/*
 * Runs the hero tab: it builds the hero rows, switches between the panels, and passes the selected
 * hero on to the skill bar and the damage meter. Awake creates whatever scene parts are not set
 * yet; Init then shows the main panel and starts the first list build. Panel switches go through
 * DoShowMenu or DoShowHeroInfo, which hide the open panels before showing another. The selection
 * is held only as a flag on the rows, so rebuilding the list has to carry the selected hero across
 * in reselectHero_. BattleUpdate drives the rows, the bar, the meter and the automatic level-ups.
 */
#include "heroes/HeroUI.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "combat/DPSManager.h"
#include "combat/DPSUI.h"
#include "core/DeviceManager.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/UtilScene.h"
#include "core/WindowManager.h"
#include "engine/Time.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroItem.h"
#include "heroes/HeroSkillUI.h"
#include "heroes/TeamManagementUI.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/AssetUI.h"
#include "ui/MainScreenLayout.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

namespace {
// For these missions the guide arrow points at the selected row's portrait; HeroLevelUp points at
// the row's selectFrame instead.
bool IsGrowthMission(eMissionID m) {
    return m == eMissionID::HeroReinforce || m == eMissionID::HeroPromote || m == eMissionID::HeroSkillLevelUp;
}
// In these modes the rows stand for one hero each of several players: a row is always (re)selected.
bool IsOwnHeroOnlyMode() {
    const eGameType t = GameManager::Instance()->currentGameType;
    return t == eGameType::GuildHeadHeroBattle || t == eGameType::MaterialDungeon;
}
}  // namespace

// ---- scene parts

void HeroUI::Awake() {
    // Set before the parts are made, so that Current() already answers for components that wake
    // while they are being added.
    live_ = this;
    MakeMissingParts();
}

// A field that is already set is left alone, so parts supplied by the scene keep their own layout
// and only the gaps are filled.
void HeroUI::MakeMissingParts() {
    // The row template has to exist before AddHeroList makes rows from it by name.
    HeroItem::RegisterTemplates();
    // Buttons keep a Ref instead of a bare this, so a tap that arrives after the tab is destroyed
    // does nothing.
    engine::Ref<HeroUI> me(this);
    auto tap = [me](void (HeroUI::*handler)()) {
        return [me, handler] {
            if (HeroUI* ui = me.get()) (ui->*handler)();
        };
    };
    engine::GameObject* self = gameObject();
    if (!main_) main_ = P::Object(self, "Main");
    engine::GameObject* root = main_.get();
    if (!panel.grid) {
        // The rows fill the content frame under the skill bar's strip (its top 80): one 700 x 120 row a line.
        panel = P::MakeList(root, "HeroList", 1);
        // The region is a centre and a size: its top is -247.5 + 212.5 = -35. The first row,
        // centred at -95 and 120 high, also tops out at -95 + 60 = -35, and cells of 130 leave 10
        // between rows.
        panel.panel->baseClipRegion = {0, -247.5f, 720, 425};
        panel.grid->cellWidth = 720;
        panel.grid->cellHeight = 130;
        panel.GridObject()->transform().SetLocalPosition({0, -95, 0});
    }
    if (!allHeroFrame) allHeroFrame = P::Button(root, "AllHeroList", tap(&HeroUI::OnClick_OpenAllHeroList))->gameObject();
    if (!formationFrame)
        formationFrame = P::Button(root, "TeamManagement", tap(&HeroUI::OnClick_OpenTeamManagement))->gameObject();
    P::Button(root, "DPS", tap(&HeroUI::OnClick_OpenDPS));
    if (!rebirthFrame) rebirthFrame = P::Button(root, "Rebirth", tap(&HeroUI::OnClick_Rebirth))->gameObject();
    if (!autoLevelUp) {
        widgets::Button* b = P::Button(root, "AutoLevelUp", tap(&HeroUI::OnClick_AutoLevelUp));
        autoLevelUp = b->gameObject();
        autoLevelUpIcon = P::Sprite(b->gameObject(), "Icon");
    }
    if (!levelUpPower) {
        widgets::Button* b = P::Button(root, "LevelUpPower", tap(&HeroUI::OnClick_PowerLevelUp));
        levelUpPower = P::Label(b->gameObject(), "Value");
    }
    // The buttons are looked up by name rather than through the fields, since DPS has no field.
    // Names not found are left out, and the order of this list is the order handed to the row
    // layout.
    std::vector<engine::GameObject*> buttons;
    for (const char* name : {"AllHeroList", "TeamManagement", "DPS", "Rebirth", "AutoLevelUp", "LevelUpPower"})
        if (engine::GameObject* b = root->FindChild(name)) buttons.push_back(b);
    MainScreenLayout::TabButtonRow(buttons);
    if (!skillUI) skillUI = P::Object(self, "HeroSkillUI");
    if (engine::GameObject* bar = skillUI.get()) {
        // A bar component already on the object is reused; a second one would leave two bars on
        // the same object.
        skillBar = bar->GetComponent<HeroSkillUI>();
        if (!skillBar) skillBar = bar->AddComponent<HeroSkillUI>();
    }
    if (!dpsUI) dpsUI = DPSUI::Build(self)->gameObject();
    // Only an empty holder is made here; HeroTeamScene::Build later puts the TeamManagementUI
    // component and its parts on it.
    if (!teamManagementUI) teamManagementUI = P::Object(self, "TeamManagementUI");
    if (!heroInfoUI) heroInfoUI = P::Object(self, "HeroInfoUI");
    // These three start hidden, while main_ and skillUI are switched by DoShowMenu.
    for (auto* ref : {&dpsUI, &teamManagementUI, &heroInfoUI})
        if (engine::GameObject* go = ref->get()) go->SetActive(false);
}

void HeroUI::FitPanel() {
    if (widgets::Panel* p = panel.panel.get()) Util::SetPanelSize(p, UIManager::Instance()->commonContentFrame.get());
}

// ---- start-up and the main menu

void HeroUI::Init() { Instance()->DoInit(); }

void HeroUI::DoInit() {
    DoShowMenu(eHeroMenu::Main, 0);
    // This may find nothing yet; UpdateAutoLevelUp asks again on each battle step until it has the
    // item.
    autoLevelUpItem = BuffManager::Instance()->GetBuffItem(eBuffMenuType::AutoLevelUp);
    UpdateHeroList();
    UpdateLevelUpPower();
    FitPanel();
    if (inited_) return;  // the window layer sets the screen up once; a later call adds no second handler
    inited_ = true;
    engine::Ref<HeroUI> self(this);
    // The handler is not taken out of the event again, so it holds a Ref and turns into a no-op
    // once this tab is gone.
    WindowManager::ScreenSizeChangeFirstEvent.push_back([self] {
        if (HeroUI* ui = self.get()) ui->FitPanel();
    });
}

// Returns to the hero list whichever panel was open before. Without reload the existing rows are
// kept and only refreshed by ShowMainPanel; with it they are rebuilt, which also resets the damage
// meter.
void HeroUI::Show(bool reload) {
    DoShowMenu(eHeroMenu::Main, 0);
    FitPanel();
    if (reload) UpdateHeroList();
}

void HeroUI::Hide() { HidePanels(); }

// skillUI is not part of this set; DoShowMenu switches it separately, because the main panel and
// the damage meter both show it.
void HeroUI::HidePanels() {
    P::SetActive(main_, false);
    P::SetActive(dpsUI, false);
    P::SetActive(teamManagementUI, false);
    TeamManagementUI::Hide();
    P::SetActive(heroInfoUI, false);
}

// True only while the hero list is up: with the damage meter, team management or hero info open
// this is false, although the tab itself is in use. DoSetSelect and DoShowQuestArrow rely on that.
bool HeroUI::IsShow() const { return P::IsActive(main_); }

bool HeroUI::IsShowTeamManagementUI() { return TeamManagementUI::IsShow(); }

// ---- panels

void HeroUI::ShowMenu(eHeroMenu menu, int tabIndex) {
    if (HeroUI* ui = Current()) ui->DoShowMenu(menu, tabIndex);
}

// The order matters: the old panel, its guide arrow and its added currencies go first, then the
// chosen panel puts back what it needs. currentMenu is set before the closing arrow call, which
// reads it.
void HeroUI::DoShowMenu(eHeroMenu menu, int tabIndex) {
    Hide();
    const eMissionID mission = MissionManager::GetCurrentMissionID();
    // These missions aim at parts of the hero list, so their arrow goes away with it. The
    // DoShowQuestArrow call at the end brings it back when the main panel is the one shown.
    if (mission == eMissionID::HeroLevelUp || mission == eMissionID::HeroAutoLevelUp || IsGrowthMission(mission))
        SelectArrow::DoHide();
    currentMenu = menu;
    if (AssetUI* bar = AssetUI::Current()) bar->ClearAddedAsset();
    P::SetActive(skillUI, false);
    switch (menu) {
        case eHeroMenu::TeamManagement:
            ShowTeamManagementPanel(tabIndex);
            // Team management and the damage meter queue the hero tab for the back key;
            // ShowMainPanel empties that queue.
            DeviceManager::AddBackMenuQueue(eMainManu::Hero);
            break;
        case eHeroMenu::DPS:
            P::SetActive(skillUI, true);
            ShowDPSPanel(tabIndex);
            DeviceManager::AddBackMenuQueue(eMainManu::Hero);
            break;
        case eHeroMenu::Main:
            ShowMainPanel();
            break;
        case eHeroMenu::HeroInfo: break;  // opened only through ShowHeroInfo
    }
    DoShowQuestArrow();
}

void HeroUI::ShowMainPanel() {
    P::SetActive(main_, true);
    P::SetActive(skillUI, true);
    if (AssetUI* bar = AssetUI::Current()) bar->AddAsset(std::vector<eAssetType>{eAssetType::RebirthPoint, eAssetType::Silver});
    UpdateAll();
    // While missions remain, the first hero is selected so that the guide has a predictable row.
    // main_ must already be active here: if the first hero is selected already, DoSetSelect
    // returns because IsShow() is true, whereas with the list hidden it would open hero info.
    if (!MissionManager::CompletedAllMission()) SetSelectFirstHero();
    DeviceManager::ClearBackMenuQueue();
}

void HeroUI::ShowDPSPanel(int tabIndex) {
    P::SetActive(dpsUI, true);
    if (DPSUI* meter = DPSUI::Current()) meter->ShowTab(tabIndex);
}

void HeroUI::ShowTeamManagementPanel(int tabIndex) {
    // tabIndex: the team type to show (0 normal, 1 island, 2 the one shown last), for the panel's Init.
    P::SetActive(teamManagementUI, true);
    TeamManagementUI::isShow = true;
    if (TeamManagementUI* team = TeamManagementUI::Current()) team->Init(static_cast<eTeamType>(tabIndex));
}

void HeroUI::ShowHeroInfoPanel(UserCharacterInfo* hero) {
    heroInfoHero = hero;
    P::SetActive(heroInfoUI, true);
    if (HeroInfoUI* view = HeroInfoUI::Live()) view->Show(hero, true);  // the hero info view fills itself
}

void HeroUI::ShowHeroInfo(UserCharacterInfo* hero) {
    if (HeroUI* ui = Current()) ui->DoShowHeroInfo(hero);
}

// Goes around DoShowMenu, so it sets currentMenu and swaps the currencies itself and adds nothing
// to the back key queue.
void HeroUI::DoShowHeroInfo(UserCharacterInfo* hero) {
    Hide();
    currentMenu = eHeroMenu::HeroInfo;
    ShowHeroInfoPanel(hero);
    // The list's rebirth points and silver make way: a full bar would take no more cells.
    if (AssetUI* bar = AssetUI::Current()) bar->ClearAddedAsset();
    if (AssetUI* bar = AssetUI::Current())
        bar->AddAsset(std::vector<eAssetType>{eAssetType::HonorPoint, eAssetType::RebirthPoint});
}

// ---- the list

void HeroUI::UpdateHeroList() {
    // Works in two stages: the old rows go now and AddHeroList makes the new ones after
    // LIST_BUILD_DELAY. In between heroList is empty, so GetSelectedHero returns null.
    HeroUI* ui = Current();
    if (!ui) return;
    // Has to be read before the rows are cleared, since the selection exists only on them.
    ui->reselectHero_ = GetSelectedHero();  // the rebuilt list keeps the selected hero selected
    // The damage meter's rows follow the list: its groups start afresh with the rebuilt rows.
    DPSManager::Instance()->DoReset();
    if (DPSUI* meter = DPSUI::Current()) meter->Init();
    ui->panel.Clear();
    ui->heroList.clear();
    engine::Ref<HeroUI> self(ui);
    ui->Invoke("AddHeroList", LIST_BUILD_DELAY, [self] {
        if (HeroUI* u = self.get()) u->AddHeroList();
    });
}

void HeroUI::AddHeroList() {
    const UserCharacterInfo* selected = reselectHero_;  // compared only: the roster may have been rebuilt
    reselectHero_ = nullptr;
    heroList.clear();
    UserData* user = DataManager::Instance()->userData.get();
    if (user) {
        for (UserCharacterInfo* hero : user->userCharacterData.GetAllocatedCharacterList(-1)) {
            engine::GameObject* go = P::MakeRow(panel, HeroItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<HeroItem>() : nullptr;
            if (!row) continue;
            go->transform().SetLocalScale({1, 1, 1});
            go->transform().SetLocalPosition({0, 0, 0});
            row->Init(hero);
            // Added to heroList before the selection step, because GetSelectHeroItem and
            // ResetSelectHero only see rows in that list.
            heroList.emplace_back(row);
            // The first row is selected as a fallback and the remembered hero takes over when its
            // row comes up. With rows A, B, C and B remembered, A is selected, then B replaces it
            // and C is passed over; if B is no longer in the list, A stays selected.
            if (!GetSelectHeroItem() || hero == selected) DoSetSelect(row, false);
        }
    }
    // Asked again here because the call made when the panel opened may have found no selected row
    // yet.
    DoShowQuestArrow();
    panel.ResetView({0, 0, 0}, {0, 0});
}

void HeroUI::UpdateLevelUpPower() {
    const UserData* user = DataManager::Instance()->userData.get();
    P::SetText(levelUpPower, std::to_string(user ? user->GetLevelUpPower() : 0));
}

void HeroUI::UpdateAll() {
    if (HeroUI* ui = Current())
        for (const auto& ref : ui->heroList)
            if (HeroItem* row = ref.get()) row->UpdateInfo();
}

void HeroUI::UpdateStar() {
    if (HeroUI* ui = Current())
        for (const auto& ref : ui->heroList)
            if (HeroItem* row = ref.get()) row->UpdateStar();
}

void HeroUI::UpdateHeroBook() {
    ++heroBookUpdates;
    if (HeroUI* ui = Current())
        for (const auto& ref : ui->heroList)
            if (HeroItem* row = ref.get()) row->UpdateHeroBook();
}

// With a null excludeItem no row is spared, so the buttons are hidden on all rows.
void HeroUI::HideOtherButton(HeroItem* excludeItem) {
    if (HeroUI* ui = Current())
        for (const auto& ref : ui->heroList)
            if (HeroItem* row = ref.get(); row && row != excludeItem) row->ShowOtherButton(false);
}

// ---- the battle step and the auto level-up

void HeroUI::BattleUpdate() {
    // Does not check which panel is showing, so rows, skill bar, meter and automatic level-ups
    // advance even while the hero list is hidden.
    HeroUI* ui = Current();
    if (!ui) return;
    for (const auto& ref : ui->heroList)
        if (HeroItem* row = ref.get()) row->BattleUpdate();
    if (HeroSkillUI* bar = ui->skillBar.get()) bar->BattleUpdate();
    if (DPSUI* meter = DPSUI::Current()) meter->BattleUpdate();
    ui->UpdateAutoLevelUp();
}

void HeroUI::ResetAutoLevelUp() {
    if (HeroUI* ui = Current()) ui->autoLevelUpCharacterIndex = 0;
}

void HeroUI::UpdateAutoLevelUp() {
    if (!autoLevelUpItem) autoLevelUpItem = BuffManager::Instance()->GetBuffItem(eBuffMenuType::AutoLevelUp);
    const BuffItem* booster = autoLevelUpItem.get();
    if (!booster || !booster->enableBuff) return;
    // Waits until at least AUTO_LEVEL_UP_DELAY has built up, then makes one attempt on the
    // following call. With steps of 0.04 s the sum reads 0.04, 0.08, 0.12, and the fourth call
    // attempts and starts from 0 again; the surplus is not carried over. Time does not build up
    // while the booster is off.
    if (sumTime < AUTO_LEVEL_UP_DELAY) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    sumTime = 0;
    // Must come before the clamp and the modulo below, which both need a count of at least 1.
    if (heroList.empty()) return;
    const int count = static_cast<int>(heroList.size());
    // The list may have been rebuilt shorter since the last attempt: index 5 with three rows
    // becomes 2. After a successful turn on the last row the index wraps to 0.
    autoLevelUpCharacterIndex = std::clamp(autoLevelUpCharacterIndex, 0, count - 1);
    HeroItem* row = heroList[autoLevelUpCharacterIndex].get();
    // A hero at the maximum takes its turn without paying; one the silver cannot pay for waits.
    if (row && row->AutoLevelUp(1)) autoLevelUpCharacterIndex = (autoLevelUpCharacterIndex + 1) % count;
}

// ---- selection

HeroItem* HeroUI::GetSelectHeroItem() const {
    for (const auto& ref : heroList)
        if (HeroItem* row = ref.get(); row && row->IsSelected()) return row;
    return nullptr;
}

UserCharacterInfo* HeroUI::GetSelectedHero() {
    const HeroUI* ui = Current();
    const HeroItem* row = ui ? ui->GetSelectHeroItem() : nullptr;
    return row ? row->hero : nullptr;
}

void HeroUI::SetSelect(HeroItem* item, bool justSelect) {
    if (HeroUI* ui = Current()) ui->DoSetSelect(item, justSelect);
}

void HeroUI::DoSetSelect(HeroItem* item, bool justSelect) {
    if (!item) return;
    // Choosing the hero that is already selected changes nothing when justSelect is set or the
    // hero list is showing. Otherwise it acts as a shortcut that opens the hero tab on that hero's
    // info. In the modes of IsOwnHeroOnlyMode this branch is skipped and the row is selected
    // afresh.
    if (!IsOwnHeroOnlyMode() && item->hero == GetSelectedHero()) {
        if (justSelect || IsShow()) return;
        // The menu is switched first, because DoShowHeroInfo hides whatever tab panel is open and
        // so has to come last.
        MainMenu::Instance()->ShowMenu(eMainManu::Hero, false);
        DoShowHeroInfo(item->hero);
        return;
    }
    // Clearing all rows before setting one is what keeps at most one row selected.
    ResetSelectHero();
    item->SetSelect(true);
    if (HeroSkillUI* bar = skillBar.get()) bar->SetHero(item->hero);
    if (DPSUI* meter = DPSUI::Current()) meter->SetSelect(item->hero);
}

void HeroUI::SetSelect(UserCharacterInfo* hero, bool justSelect, bool setSelect) {
    HeroUI* ui = Current();
    if (!ui || !hero) return;
    // In these modes heroes of other players cannot be selected through this call.
    if (IsOwnHeroOnlyMode() && hero->userNo != DataManager::Instance()->GetUserNo()) return;
    for (const auto& ref : ui->heroList) {
        HeroItem* row = ref.get();
        if (!row || row->hero != hero) continue;
        // With setSelect false the search still ends at the matching row, but the selection stays
        // as it was.
        if (setSelect) ui->DoSetSelect(row, justSelect);
        return;
    }
}

void HeroUI::SetSelectFirstHero() {
    HeroUI* ui = Current();
    if (!ui || ui->heroList.empty()) return;
    if (HeroItem* first = ui->heroList.front().get()) ui->DoSetSelect(first, false);
}

// Clears only the flags on the rows; the skill bar and the damage meter keep their last hero until
// DoSetSelect gives them another.
void HeroUI::ResetSelectHero() {
    if (HeroUI* ui = Current())
        for (const auto& ref : ui->heroList)
            if (HeroItem* row = ref.get()) row->SetSelect(false);
}

// ---- guide arrow

void HeroUI::ShowQuestArrow() {
    ++questArrowCount;
    if (HeroUI* ui = Current()) ui->DoShowQuestArrow();
}

void HeroUI::DoShowQuestArrow() {
    // The targets below all belong to the main panel, so nothing is pointed at unless that panel
    // is active and is also the current menu.
    if (!IsShow() || currentMenu != eHeroMenu::Main) return;
    const eMissionID mission = MissionManager::GetCurrentMissionID();
    HeroItem* selected = GetSelectHeroItem();
    if (mission == eMissionID::HeroLevelUp || IsGrowthMission(mission)) {
        // Happens while the list is being rebuilt; AddHeroList calls this again once the rows are
        // there.
        if (!selected) return;
        panel.ResetView({0, 0, 0}, {0, 0});
        engine::GameObject* target = nullptr;
        if (mission == eMissionID::HeroLevelUp)
            target = selected->selectFrame.get();
        else if (widgets::Sprite* portrait = selected->portrait.get())
            target = portrait->gameObject();
        SelectArrow::DoShow(target, GUIDE_ARROW_DEPTH);
        return;
    }
    engine::GameObject* target = nullptr;
    switch (mission) {
        case eMissionID::HeroAutoLevelUp:
            if (widgets::Sprite* icon = autoLevelUpIcon.get()) target = icon->gameObject();
            break;
        case eMissionID::Rebirth: target = rebirthFrame.get(); break;
        case eMissionID::HeroPurchase: target = allHeroFrame.get(); break;
        case eMissionID::HeroFormation: target = formationFrame.get(); break;
        // Other missions return here, so an arrow that is already showing is left untouched.
        default: return;
    }
    SelectArrow::DoShow(target, GUIDE_ARROW_DEPTH);
}

// ---- buttons and window results

void HeroUI::OnClick_OpenAllHeroList() {
    SoundManager::PlayButtonClick();
    // Passing this makes the tab the receiver of the window's result, which arrives in OnResult.
    MessageBoxManager::Instance()->Show(this, K::AllHeroList);
}

void HeroUI::OnClick_OpenTeamManagement() {
    SoundManager::PlayButtonClick();
    DoShowMenu(eHeroMenu::TeamManagement, 0);
}

void HeroUI::OnClick_OpenDPS() {
    SoundManager::PlayButtonClick();
    DoShowMenu(eHeroMenu::DPS, 0);
}

void HeroUI::OnClick_Rebirth() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, DataManager::CanOpenNewContent() ? K::RebirthConfirm : K::RebirthConfirm2);
}

void HeroUI::OnClick_AutoLevelUp() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::AutoLevelUp);
}

void HeroUI::OnClick_PowerLevelUp() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::HeroLevelPowerUp);
}

// The button pressed is not looked at: any result from the rebirth or auto level-up window aims
// the guide arrow again, and any from the power window re-reads the value on its button. Other
// window types, AllHeroList and RebirthConfirm2 among them, change nothing here.
void HeroUI::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (messageBoxType == K::RebirthConfirm || messageBoxType == K::AutoLevelUp)
        DoShowQuestArrow();
    else if (messageBoxType == K::HeroLevelPowerUp)
        UpdateLevelUpPower();
}
