/*
 * Builds and drives the full view of one hero, with a strip of heroes above it. Create makes the
 * widgets while the view is hidden and positions them last; Show then sets the hero, fills the
 * header, marks the hero's row and opens the skills tab. The reinforce buttons check the balance,
 * charge it and refresh the header, while a promotion comes back through OnResult. The strip and
 * the stars are rebuilt by separately named delayed calls, so one can be cancelled without losing
 * the other. FixedUpdate closes the extra reinforce buttons when their time runs out.
 */
#include "heroes/HeroInfoUI.h"

#include <algorithm>

#include "combat/eEffectType.h"
#include "core/DeviceManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/UIEffectManager.h"
#include "core/UtilScene.h"
#include "core/UnitVocabulary.h"
#include "engine/Time.h"
#include "heroes/HeroInfoAbility.h"
#include "heroes/HeroInfoItem.h"
#include "heroes/HeroInfoSkillList.h"
#include "heroes/HeroUI.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"

namespace P = ItemWindowParts;
namespace E = ExtensionMethods;
using K = eMessageBoxType;

// Both Create and Awake set the reference, so the view that was made or woke last is the one
// returned.
HeroInfoUI* HeroInfoUI::Live() { return live_.get(); }

namespace {
// In the tab's view under the battle view: the strip of heroes along its top, the chosen hero's header (face,
// names, stats, the reinforce buttons at the right, the growth windows' buttons under it), the two tabs and
// the skill or ability rows below them, down to the tab's band.
void LayOut(HeroInfoUI* v, engine::GameObject* go) {
    namespace L = widgets::Layout;
    v->strip.panel->baseClipRegion = {0, 10, 720, 70};
    v->strip.scrollView->movement = widgets::ScrollView::Movement::Horizontal;
    // ResetView also reads this width to turn a row's index into a scroll distance, so a change
    // here moves the focus too.
    v->strip.grid->cellWidth = 70;
    v->strip.GridObject()->transform().SetLocalPosition({-325, 10, 0});
    engine::GameObject* header = go->FindChild("Header");
    L::Place(v->portrait->gameObject(), {-300, -90}, {100, 100});
    L::Place(v->jobIcon->gameObject(), {-215, -60}, {44, 44});
    L::Place(v->weaponIcon->gameObject(), {-215, -115}, {44, 44});
    L::Place(v->nameLabel->gameObject(), {-40, -55}, {260, 34});
    L::Place(v->levelLabel->gameObject(), {-40, -90}, {260, 30});
    L::Place(v->reinforceLabel->gameObject(), {-40, -120}, {260, 30});
    v->starGrid->gameObject()->transform().SetLocalPosition({-140, -150, 0});
    L::Place(header->FindChild("Close"), {320, -60}, {60, 60});
    for (int i = 0; i < 4; ++i) {
        // Four columns 175 apart: the icons stand at x -330, -155, 20 and 195, and each value 70
        // to the right of its icon.
        L::Place(v->abilityIcon[i].get(), {-330.0f + 175.0f * static_cast<float>(i), -195}, {40, 40});
        L::Place(v->abilityValue[i]->gameObject(), {-260.0f + 175.0f * static_cast<float>(i), -195}, {100, 30});
    }
    // The +1 button stands alone; the +10, +100 and hide buttons show beside it after a reinforce.
    const float reinforceX[3] = {250, 90, -70};
    // The positions run leftwards in the order of REINFORCE_STEPS: +1 at 250, +10 at 90, +100 at
    // -70. Steps of 160 leave a gap of 10 between buttons 150 wide.
    for (int i = 0; i < 3; ++i) L::Place(v->reinforceButton[i]->gameObject(), {reinforceX[i], -130}, {150, 60});
    L::Place(v->otherButtonContainer->FindChild("Hide"), {-165, -130}, {40, 40});
    L::Place(v->promotionButton->gameObject(), {-240, -255}, {160, 56});
    L::Place(v->maxStatButton->gameObject(), {-60, -255}, {160, 56});
    L::Place(v->resetButton->gameObject(), {120, -255}, {160, 56});
    L::Place(go->FindChild("Tab1"), {-260, -315}, {160, 50});
    L::Place(go->FindChild("Tab2"), {-90, -315}, {160, 50});
    // Both tabs share one area because ShowTab has at most one of them active. The lists must
    // exist by now, so Create calls LayOut after making them.
    for (const P::List* list : {&v->skillList->list, &v->ability->list}) {
        // Down to the tab's band (its buttons hide with the main view): a swipe then settles with a whole
        // row in view; a view barely one row tall let every swipe carry the next row past it.
        list->panel->baseClipRegion = {0, -435, 720, 180};
        list->grid->cellWidth = 720;
        // A skill row is 100 high, so this leaves 10 between one row and the next.
        list->grid->cellHeight = 110;
        list->GridObject()->transform().SetLocalPosition({0, -400, 0});
    }
    L::Place(v->ability->abbLabel->gameObject(), {90, -315}, {100, 30});
    L::Place(v->ability->realLabel->gameObject(), {190, -315}, {100, 30});
    L::Place(v->ability->maxLabel->gameObject(), {290, -315}, {100, 30});
}
}  // namespace

HeroInfoUI* HeroInfoUI::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "HeroInfoUI");
    // Switched off before the component is added, so that nothing wakes while the widgets are
    // still missing.
    go->SetActive(false);
    auto* v = go->AddComponent<HeroInfoUI>();
    live_ = v;  // it may sit in a hidden panel, whose objects wake only when first shown
    engine::Ref<HeroInfoUI> self(v);
    auto tap = [self](void (HeroInfoUI::*handler)()) {
        return [self, handler] {
            if (HeroInfoUI* s = self.get()) (s->*handler)();
        };
    };
    engine::GameObject* header = P::Object(go, "Header");
    v->portrait = P::Sprite(header, "Portrait");
    v->jobIcon = P::Button(header, "JobIcon", tap(&HeroInfoUI::OnClick_JobInfo))->gameObject()->GetComponent<widgets::Sprite>();
    // The weapon mark only shows the job's weapon and takes no touch.
    widgets::Button* weapon = P::Button(header, "WeaponIcon", nullptr);
    weapon->gameObject()->GetComponent<widgets::TouchBox>()->SetEnabled(false);
    v->weaponIcon = weapon->gameObject()->GetComponent<widgets::Sprite>();
    v->nameLabel = P::Label(header, "Name");
    v->starGrid = P::Object(header, "StarGrid")->AddComponent<widgets::Grid>();
    v->levelLabel = P::Label(header, "Level");
    v->reinforceLabel = P::Label(header, "Reinforce");
    // The order must match abilityValue, the stat array in UpdateInfo and kStats in OnClick_Help,
    // since one index is used for all of them.
    void (HeroInfoUI::*helps[4])() = {&HeroInfoUI::OnClick_HelpAttack, &HeroInfoUI::OnClick_HelpStamina,
                                      &HeroInfoUI::OnClick_HelpDefence, &HeroInfoUI::OnClick_HelpMDefence};
    for (int i = 0; i < 4; ++i) {
        v->abilityValue[i] = P::Label(header, "Ability" + std::to_string(i));
        v->abilityIcon[i] = P::Button(header, "AbilityIcon" + std::to_string(i), tap(helps[i]))->gameObject();
    }
    engine::GameObject* reinforce = P::Object(header, "HeroReinforceFrame");
    v->heroReinforceFrame = reinforce;
    engine::GameObject* other = P::Object(reinforce, "OtherButtonContainer");
    v->otherButtonContainer = other;
    void (HeroInfoUI::*handlers[3])() = {&HeroInfoUI::OnClick_Reinforce1, &HeroInfoUI::OnClick_Reinforce10,
                                         &HeroInfoUI::OnClick_Reinforce100};
    for (int i = 0; i < 3; ++i) {
        // Only the +1 button hangs directly on the frame. The others sit in the container, so
        // switching that one object shows or hides them together with the hide button.
        widgets::Button* b = P::Button(i == 0 ? reinforce : other, "Reinforce" + std::to_string(REINFORCE_STEPS[i]), tap(handlers[i]));
        v->reinforceButton[i] = b;
        v->reinforceButtonLabel[i] = P::Label(b->gameObject(), "Label");
        v->reinforcePrice[i] = P::Label(b->gameObject(), "Price");
    }
    P::Button(other, "Hide", tap(&HeroInfoUI::OnClick_HideOtherButton));
    v->promotionButton = P::Button(header, "Promotion", tap(&HeroInfoUI::OnClick_Promotion));
    v->heroPromoteFrame = v->promotionButton->gameObject();
    v->promotionLabel = P::Label(v->promotionButton->gameObject(), "Label");
    v->maxStatButton = P::Button(header, "MaxStat", tap(&HeroInfoUI::OnClick_MaxStat));
    v->maxStatLabel = P::Label(v->maxStatButton->gameObject(), "Label");
    v->resetButton = P::Button(header, "Reset", tap(&HeroInfoUI::OnClick_Reset));
    P::Button(header, "Close", tap(&HeroInfoUI::OnClick_Close));
    void (HeroInfoUI::*tabs[2])() = {&HeroInfoUI::OnClick_Tab1, &HeroInfoUI::OnClick_Tab2};
    for (int i = 0; i < 2; ++i) {
        widgets::Button* b = P::Button(go, "Tab" + std::to_string(i + 1), tap(tabs[i]));
        v->tabSprite[i] = b->gameObject()->GetComponent<widgets::Sprite>();
        v->tabLabel[i] = P::Label(b->gameObject(), "Label");
    }
    v->strip = P::MakeList(go, "HeroList", 100);
    v->skillList = HeroInfoSkillList::Create(go);
    v->ability = HeroInfoAbility::Create(go);
    LayOut(v, go);
    // Under a visible parent this wakes the finished view once, with all widgets and positions in
    // place, before it is hidden again.
    go->SetActive(true);
    go->SetActive(false);
    return v;
}

void HeroInfoUI::Init() { UpdateHeroList(); }

void HeroInfoUI::UpdateHeroList() {
    // Cancelled by name, so a pending CreateStar still runs. Two calls within 0.1 s lead to one
    // rebuild.
    CancelInvoke("AddHeroList");
    heroList.clear();
    strip.Clear();
    engine::Ref<HeroInfoUI> self(this);
    Invoke("AddHeroList", 0.1f, [self] {
        if (HeroInfoUI* s = self.get()) s->AddHeroList();
    });
}

// Clears the strip itself because Show also calls it directly, without UpdateHeroList. If the user
// data or the grid is missing, heroList stays empty, and the next Show with a hero tries again.
void HeroInfoUI::AddHeroList() {
    heroList.clear();
    strip.Clear();
    UserData* user = DataManager::Instance()->userData.get();
    engine::GameObject* holder = strip.GridObject();
    if (!user || !holder) return;
    for (UserCharacterInfo* h : user->userCharacterData.GetAllPurchasedCharacterListForCharacterInventory(true, false)) {
        HeroInfoItem* row = HeroInfoItem::Create(holder);
        row->Init(h);
        heroList.emplace_back(row);
    }
    // A negative index means no focus: the strip goes back to its start.
    ResetView(-1);
}

// Focusing starts at index 9; up to 8 the strip just returns to its start. With 20 heroes, index
// 10 gives an offset of 70 * 10 = 700, under the limit of 20 * 40.72222 = 814.4, so x is 700. With
// 12 heroes the limit is 488.7 and x stops there. The view moves left by x and the clip offset
// moves right by the same x, so the two must keep opposite signs.
void HeroInfoUI::ResetView(int focusIndex) {
    strip.ResetView({0, 2.22f, 0}, {0, 0});
    if (focusIndex <= 8) return;
    widgets::Grid* g = strip.grid.get();
    const float offset = (g ? g->cellWidth : 0.0f) * static_cast<float>(focusIndex);
    const float limit = static_cast<float>(heroList.size()) * 40.72222f;
    const float x = std::clamp(offset, 0.0f, limit);
    strip.ResetView({-x, 2.22f, 0}, {x, 0});
}

// Rows are matched by record pointer, not by any id. A hero that has no row leaves every row
// unmarked and the scroll position as it was.
void HeroInfoUI::SelectShownHero(bool setFocus) {
    int index = 0;
    for (const auto& ref : heroList)
        if (HeroInfoItem* row = ref.get()) row->SetUnselect();
    for (const auto& ref : heroList) {
        HeroInfoItem* row = ref.get();
        if (row && row->hero == hero) {
            row->SetSelect();
            if (setFocus) ResetView(index);
            return;
        }
        // Rows that no longer exist are counted too, so the index stays the position in heroList.
        ++index;
    }
}

// The new mark is not set here but by SelectShownHero at the end of the path through Show. A null
// item clears the marks and leaves the shown hero in place.
void HeroInfoUI::SetSelectedHero(HeroInfoItem* item, bool setFocus) {
    for (const auto& ref : heroList)
        if (HeroInfoItem* row = ref.get()) row->SetUnselect();
    if (item) Show(item->hero, setFocus);
}

bool HeroInfoUI::IsShow() const { return gameObject()->activeInHierarchy(); }

// With a null hero the view is still switched on, but its texts, tabs and strip keep their former
// state.
void HeroInfoUI::Show(UserCharacterInfo* shown, bool setFocus) {
    hero = shown;
    gameObject()->SetActive(true);
    if (!hero) return;
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(hero->GetPortrait());
    if (widgets::Sprite* s = jobIcon.get()) s->SetSpriteName(Util::GetJobIcon(hero->GetJob()));
    P::SetText(nameLabel, Format::Str("{0}   {1}:", hero->GetHeroName(), Locale::Text("등급")));
    P::SetText(tabLabel[0], Locale::Text("스킬"));
    P::SetText(tabLabel[1], Locale::Text("능력치"));
    for (int i = 0; i < 3; ++i)
        P::SetText(reinforceButtonLabel[i], Format::Str("{0} +" + std::to_string(REINFORCE_STEPS[i]), Locale::Text("강화")));
    P::SetText(promotionLabel, Locale::Text("승급"));
    P::SetText(maxStatLabel, Locale::Text("기본 스텟\r\n최대화"));
    if (widgets::Sprite* s = weaponIcon.get()) {
        s->SetSpriteName(Util::GetAbilityWeaponIcon(hero->GetJob()));
        // The mark is built as a button, which keeps its own normal sprite name. Both names are
        // set together so that the button does not hold on to the former hero's weapon.
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
    }
    // Must follow SetActive above, since ShowQuestArrow returns at once while the view is not
    // visible.
    ShowQuestArrow();
    P::SetActive(otherButtonContainer, false);
    UpdateInfo(true);
    UpdateReinforceButton();
    if (heroList.empty()) {  // the strip was built before the roster loaded
        // A delayed rebuild may still be waiting. Left alone, it would replace the rows right
        // after SelectShownHero had marked one.
        CancelInvoke("AddHeroList");
        AddHeroList();
    }
    SelectShownHero(setFocus);
    DeviceManager::AddBackMenuQueue(eMainManu::Hero);
    // Each showing starts on the skills tab, even if the abilities were open for the hero before.
    ShowTab(0);
}

// The stars are rebuilt only on request, because they vanish for 0.1 s. DoReinforceLevelUp passes
// false and leaves them standing.
void HeroInfoUI::UpdateInfo(bool updateStar) {
    if (!hero) return;
    const eStatType main[4] = {eStatType::Attack, eStatType::Stamina, eStatType::Defence, eStatType::MagicDefence};
    for (int i = 0; i < 4; ++i)
        P::SetText(abilityValue[i], E::ToAbbFormat(hero->GetTotalStatLongValue(main[i], 0, 1.0f, eUserInfoType::Normal)));
    P::SetText(levelLabel, Format::Str("Lv.{0}", E::ToAbbFormat(static_cast<int64_t>(hero->level))));
    for (int i = 0; i < 3; ++i) P::SetText(reinforcePrice[i], E::ToAbbFormat(hero->GetAmountHonorForReinforce(REINFORCE_STEPS[i])));
    // Formatted, not "+" + a temporary: GCC 12 at -O3 warns of a copy overlap there that cannot happen.
    const std::string plus = E::ToAbbFormat(static_cast<int64_t>(hero->reinforceLevel));
    // Level 0 gives an empty label rather than "+0".
    P::SetText(reinforceLabel, hero->reinforceLevel > 0 ? Format::Str("+{0}", plus) : std::string());
    if (updateStar) {
        if (widgets::Grid* g = starGrid.get()) {
            // Hidden before they are destroyed, so StarCount leaves the old stars out from this
            // moment on.
            for (engine::GameObject* c : g->gameObject()->children()) c->SetActive(false);
            Util::DestroyChild(g->gameObject(), false);
        }
        // Without this, two refreshes within 0.1 s would each add a set, and a hero of grade 3
        // would show six stars.
        CancelInvoke("CreateStar");  // a pending strip rebuild stays
        engine::Ref<HeroInfoUI> self(this);
        Invoke("CreateStar", 0.1f, [self] {
            if (HeroInfoUI* s = self.get()) s->CreateStar();
        });
    }
    // The abilities are refreshed only while their tab is chosen; ShowTab hands them the hero
    // whenever it opens them.
    if (currentTabIndex == 1)
        if (HeroInfoAbility* a = ability.get()) a->UpdateInfo();
    // The same limit as in OnClick_MaxStat: the button disappears once the price grade reaches 5.
    if (widgets::Button* b = maxStatButton.get()) b->gameObject()->SetActive(hero->GetPriceGrade() < 5);
}

// Only adds stars and relies on UpdateInfo having emptied the grid. The clamp keeps the row
// between one and five: grade 0 shows one star and grade 7 shows five.
void HeroInfoUI::CreateStar() {
    widgets::Grid* g = starGrid.get();
    if (!g || !hero) return;
    const int stars = std::clamp(hero->GetGrade(), 1, 5);
    for (int i = 0; i < stars; ++i) P::Sprite(g->gameObject(), "StarItem")->SetSpriteName("StarItem");
    // The grid places its children here, so this comes after the last star is added.
    g->Reposition();
}

// Gives 0 between a star refresh and the delayed CreateStar, as well as when there is no grid.
int HeroInfoUI::StarCount() const {
    widgets::Grid* g = starGrid.get();
    if (!g) return 0;
    int n = 0;
    for (engine::GameObject* c : g->gameObject()->children())
        if (c->activeSelf()) ++n;
    return n;
}

// Each button is judged by its own price, so +1 can be enabled while +100 is not, and a balance
// equal to the price is enough. FixedUpdate does not repeat this, so OnClick_Reinforce checks the
// balance again.
void HeroInfoUI::UpdateReinforceButton() {
    if (!hero) return;
    DataManager* data = DataManager::Instance();
    for (int i = 0; i < 3; ++i)
        P::SetEnabled(reinforceButton[i],
                      data->GetAssetAmount(eAssetType::RebirthPoint) >= hero->GetAmountHonorForReinforce(REINFORCE_STEPS[i]));
}

void HeroInfoUI::OnClick_Reinforce(int n) {
    SoundManager::PlayButtonClick();
    if (!hero) return;
    const int64_t cost = hero->GetAmountHonorForReinforce(n);
    // When the balance is short, the box names the whole price, and neither the hero nor the
    // balance is changed.
    if (DataManager::Instance()->GetAssetAmount(eAssetType::RebirthPoint) < cost) {
        MessageBoxManager::Instance()->Show(this, K::NotEnoughAssetConfirm, eAssetType::RebirthPoint, cost, true);
        return;
    }
    DoReinforceLevelUp(n);
    // Only the +1 button completes the mission; +10 and +100 raise the level without ending it.
    if (n == 1 && MissionManager::GetCurrentMissionID() == eMissionID::HeroReinforce) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
}

// Expects a hero and a sufficient balance, both of which OnClick_Reinforce has checked. The price
// is read before the level rises, so the charge is the price that was compared.
void HeroInfoUI::DoReinforceLevelUp(int n) {
    const int64_t cost = hero->GetAmountHonorForReinforce(n);
    // Each reinforce restarts the full time: a press after 4.8 s keeps the extra buttons open for
    // another 5 s.
    sumTime = 0.0f;
    P::SetActive(otherButtonContainer, true);
    UIEffectManager::Instance()->ShowEffect(eEffectType::LevelUpEffect, portrait.get(), 0.5f);
    DataManager::Instance()->UpdateAsset(eAssetType::RebirthPoint, -cost);
    hero->IncreaseReinforceLevel(n);
    UpdateInfo(false);
    UpdateReinforceButton();
}

// The timer runs only while the extra buttons are open. If they are closed another way, sumTime
// keeps its value, which does no harm because DoReinforceLevelUp zeroes it before opening them.
void HeroInfoUI::FixedUpdate() {
    if (!hero) return;
    if (P::IsActive(otherButtonContainer)) {
        if (sumTime < OTHER_BUTTON_TIME) sumTime += engine::Time::deltaTime();
        if (sumTime >= OTHER_BUTTON_TIME) {
            sumTime = 0.0f;
            P::SetActive(otherButtonContainer, false);
        }
    }
    // Checked on every step, so the button turns off soon after a promotion to the highest grade,
    // with no call from the promotion window.
    P::SetEnabled(promotionButton, !hero->IsHeroMaxGrade());
}

// Index 1 opens the abilities and any other value the skills. Both are switched off first, so the
// two lists never overlap in their shared area.
void HeroInfoUI::ShowTab(int index) {
    currentTabIndex = index;
    P::SetActive(otherButtonContainer, false);
    HeroInfoSkillList* skills = skillList.get();
    HeroInfoAbility* abilities = ability.get();
    if (skills) skills->gameObject()->SetActive(false);
    if (abilities) abilities->gameObject()->SetActive(false);
    for (int i = 0; i < 2; ++i) {
        widgets::Sprite* s = tabSprite[i].get();
        if (!s) continue;
        s->SetSpriteName(i == index ? "tab_on" : "tab_off");
        // The button's normal sprite follows the tab's state, otherwise it would still name the
        // sprite of the former state.
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
    }
    if (index == 1) {
        if (abilities) {
            abilities->gameObject()->SetActive(true);
            abilities->Show(hero);
        }
    } else if (skills) {
        skills->gameObject()->SetActive(true);
        // Show starts the list's delayed rebuild, so the skill rows are made anew each time the
        // tab opens.
        skills->Show(hero);
    }
}

void HeroInfoUI::OnClick_Tab1() {
    // Tab taps are ignored, without a sound, while the extra reinforce buttons are open; they
    // close by timeout or by the hide button.
    if (P::IsActive(otherButtonContainer)) return;
    SoundManager::PlayButtonClick();
    ShowTab(0);
}

void HeroInfoUI::OnClick_Tab2() {
    if (P::IsActive(otherButtonContainer)) return;
    SoundManager::PlayButtonClick();
    ShowTab(1);
}

// At grade 5 the tap is dropped before the sound. The view passes itself to the box and receives
// the answer in OnResult.
void HeroInfoUI::OnClick_Promotion() {
    if (!hero || hero->GetGrade() >= 5) return;
    SoundManager::PlayButtonClick();
    P::SetActive(otherButtonContainer, false);
    MessageBoxManager::Instance()->Show(this, K::HeroPromotion, hero);
}

void HeroInfoUI::OnClick_MaxStat() {
    // Tests the price grade, not the grade that OnClick_Promotion tests.
    if (!hero || hero->GetPriceGrade() >= 5) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::HeroMaxStat, hero);
}

void HeroInfoUI::OnClick_Reset() {
    SoundManager::PlayButtonClick();
    if (hero) MessageBoxManager::Instance()->Show(this, K::HeroReset, hero);
}

// Hides the view without clearing the hero or the strip here; the next Show sets the hero and the
// marks afresh.
void HeroInfoUI::OnClick_Close() {
    SoundManager::PlayButtonClick();
    gameObject()->SetActive(false);
    MainMenu::Instance()->ShowMenu(eMainManu::Hero, false);
    HeroUI::UpdateAll();
}

void HeroInfoUI::OnClick_HideOtherButton() { P::SetActive(otherButtonContainer, false); }

// The index goes straight into both arrays without a check, so it must be 0 to 3, as the four help
// handlers pass it. If the icon is gone, the tooltip opens at the view itself.
void HeroInfoUI::OnClick_Help(int index) {
    static constexpr eStatType kStats[4] = {eStatType::Attack, eStatType::Stamina, eStatType::Defence,
                                            eStatType::MagicDefence};
    SoundManager::PlayButtonClick();
    OnClick_HideOtherButton();
    engine::GameObject* anchor = abilityIcon[index].get();
    ToolTip::Show(anchor ? anchor : gameObject(), Util::GetStatName(kStats[index], true), ePosDirection::Auto, false);
}

void HeroInfoUI::OnClick_JobInfo() {
    SoundManager::PlayButtonClick();
    if (!hero) return;
    widgets::Sprite* s = jobIcon.get();
    ToolTip::Show(s ? s->gameObject() : gameObject(), hero->GetJobName(), ePosDirection::Auto, false);
}

// Missions without a case leave the arrow as it is. HeroSkillLevelUp is one of them: its target is
// a skill row, so HeroInfoSkillList points the arrow once the rows are built.
void HeroInfoUI::ShowQuestArrow() {
    if (!IsShow()) return;
    switch (MissionManager::GetCurrentMissionID()) {
        // The goals of these four are not in this view, so the arrow moves to the hero entry of
        // the main menu.
        case eMissionID::HeroLevelUp:
        case eMissionID::Rebirth:
        case eMissionID::HeroPurchase:
        case eMissionID::HeroFormation:
            SelectArrow::DoHide();
            MainMenu::Instance()->ShowArrow(eMainManu::Hero);
            break;
        case eMissionID::HeroReinforce: SelectArrow::DoShow(heroReinforceFrame.get(), GUIDE_ARROW_DEPTH); break;
        case eMissionID::HeroPromote: SelectArrow::DoShow(heroPromoteFrame.get(), GUIDE_ARROW_DEPTH); break;
        default: break;
    }
}

// Answers from the other boxes are ignored. After a confirmed promotion the stars must be rebuilt,
// hence UpdateInfo(true).
void HeroInfoUI::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != K::HeroPromotion) return;
    if (result == eMessageBoxResult::Confirm) {
        UpdateInfo(true);
        UIEffectManager::Instance()->ShowEffect(eEffectType::LevelUpEffect, portrait.get(), 0.5f);
    }
    // Runs for every answer of the promotion box, so after a refusal the arrow is set again for
    // the mission still in progress.
    ShowQuestArrow();
}

