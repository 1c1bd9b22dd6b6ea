/*
 * Builds the hero list's row template and keeps each row in step with the hero it shows. The
 * template wires the widgets' taps to the row's handlers, Init binds a hero, and UpdateInfo,
 * UpdateStar and UpdateButton copy that hero's state into the widgets. BattleUpdate polls for
 * changes by comparing the hero with the prevLevel, prevReinforce and prevGrade values that those
 * refreshes store. Manual level-ups pass through DoLevelUp and automatic ones through AutoLevelUp,
 * and both end in UpdateInfo. Init has to come first, because without a hero the refreshes return
 * early.
 */
#include "heroes/HeroItem.h"

#include <limits>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "combat/Unit.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UIEffectManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "heroes/HeroUI.h"
#include "items/ItemData.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/AssetUI.h"
#include "ui/ToolTip.h"
#include "widgets/Layout.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;

namespace {
constexpr int64_t kUnaffordable = std::numeric_limits<int64_t>::max();  // the price sum's overflow cap
// The position here is the stat's index throughout the row: statLabel, abilityIcon, the help
// handlers and ShowStatTip use the same 0 to 3, so a reorder has to be made in all of them.
constexpr eStatType kStats[4] = {eStatType::Attack, eStatType::Stamina, eStatType::Defence, eStatType::MagicDefence};

// A row 700 x 120: the portrait (the list's drag handle) at the left, the stat and weapon icons beside it,
// the three level-up buttons at the right, the row's other buttons between them when shown.
void LayOut(engine::GameObject* go) {
    namespace L = widgets::Layout;
    L::Size(go, {700, 120});
    L::Place(go->FindChild("Portrait"), {-300, 0}, {100, 100});
    if (auto* drag = go->FindChild("DragArea")->GetComponent<widgets::TouchBox>()) {
        // Centred at -300 and 100 wide, the area spans x from -350, the row's left edge, to -250,
        // which is the portrait's column, at the full row height of 120.
        drag->center = {-300, 0, 0};
        drag->size = {100, 120, 0};
    }
    std::vector<engine::GameObject*> icons, top;
    for (int i = 0; i < 4; ++i) icons.push_back(go->FindChild("StatIcon" + std::to_string(i)));
    for (engine::GameObject* b : icons) L::Size(b, {44, 44});
    L::Row(icons, {-210, -30}, 50);
    for (const char* name : {"AttackIcon", "JobIcon"}) top.push_back(go->FindChild(name));
    for (engine::GameObject* b : top) L::Size(b, {44, 44});
    L::Row(top, {-210, 30}, 50);
    // The +1 button sits under SelectFrame and the other two directly under the row, so it needs a
    // path instead of a child name.
    std::vector<engine::GameObject*> levelUps = {go->Find("SelectFrame/LevelUp0"), go->FindChild("LevelUp1"),
                                                 go->FindChild("LevelUp2")};
    for (engine::GameObject* b : levelUps) L::Size(b, {90, 80});
    L::Row(levelUps, {90, 0}, 100);
    std::vector<engine::GameObject*> other = {go->Find("OtherButton/Hide"), go->Find("OtherButton/MoreInfo")};
    for (engine::GameObject* b : other) L::Size(b, {80, 50});
    L::Column(other, {-10, 30}, 60);
}
}  // namespace

// Each template is registered once, however often this is called. The star is handled before the
// row's early return, so an existing row template cannot keep the star from being registered.
void HeroItem::RegisterTemplates() {
    const std::string star = Util::GetPrefabPath(eGamePrefabType::UI, STAR_TEMPLATE_NAME);
    if (!engine::Templates::Exists(star))
        engine::Templates::Register(star, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, STAR_TEMPLATE_NAME);
            go->AddComponent<widgets::Sprite>()->SetSpriteName("star");
            return go;
        });
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<HeroItem>();
        // The callbacks capture this Ref and test it at each tap, not the raw pointer, so a tap
        // that finds the row gone does nothing.
        engine::Ref<HeroItem> self(row);
        // Turns a handler of the row into a click callback, so the null test is written once for
        // all the buttons below.
        auto tap = [self](void (HeroItem::*handler)()) {
            return [self, handler] {
                if (HeroItem* r = self.get()) (r->*handler)();
            };
        };
        go->AddComponent<widgets::Sprite>();
        go->AddComponent<widgets::TouchBox>();
        go->AddComponent<widgets::Button>()->onClick.push_back(tap(&HeroItem::OnClick_Item));
        row->portrait = P::Sprite(go, "Portrait");
        row->title = P::Label(go, "Title");
        row->reinforce = P::Label(go, "Reinforce");
        row->level = P::Label(go, "Level");
        row->where = P::Label(go, "Where");
        void (HeroItem::*help[4])() = {&HeroItem::OnClick_HelpAttack, &HeroItem::OnClick_HelpStamina,
                                        &HeroItem::OnClick_HelpDefence, &HeroItem::OnClick_HelpMDefence};
        // LayOut finds these children again by the same built names, such as Stat0 and StatIcon0,
        // so a renamed child has to be changed there too.
        for (int i = 0; i < 4; ++i) {
            row->statLabel[i] = P::Label(go, "Stat" + std::to_string(i));
            row->abilityIcon[i] = P::Button(go, "StatIcon" + std::to_string(i), tap(help[i]))->gameObject();
        }
        // The weapon mark only shows the job's weapon: its touch passes through to the row.
        widgets::Button* weapon = P::Button(go, "AttackIcon", {});
        weapon->gameObject()->GetComponent<widgets::TouchBox>()->SetEnabled(false);
        row->attackIcon = weapon->gameObject()->GetComponent<widgets::Sprite>();
        row->jobIcon = P::Button(go, "JobIcon", tap(&HeroItem::OnClick_JobInfo))->gameObject()->GetComponent<widgets::Sprite>();
        row->starGrid = P::Object(go, "Stars")->AddComponent<widgets::Grid>();
        void (HeroItem::*level[3])() = {&HeroItem::OnClick_Button1, &HeroItem::OnClick_Button2,
                                         &HeroItem::OnClick_Button3};
        // The guide arrow's frame holds the +1 level-up button it leads to.
        row->selectFrame = P::Object(go, "SelectFrame");
        for (int i = 0; i < 3; ++i) {
            // Index 0 goes into the guide arrow's frame, the others onto the row itself; LayOut's
            // lookup depends on this split.
            engine::GameObject* holder = i == 0 ? row->selectFrame.get() : go;
            widgets::Button* b = P::Button(holder, "LevelUp" + std::to_string(i), tap(level[i]));
            row->button[i] = b;
            row->amount[i] = P::Label(b->gameObject(), "Amount");
            row->buttonLabel[i] = P::Label(b->gameObject(), "Label");
        }
        engine::GameObject* other = P::Object(go, "OtherButton");
        P::Button(other, "Hide", tap(&HeroItem::OnClick_HideOtherButton));
        P::Button(other, "MoreInfo", tap(&HeroItem::OnClick_MoreInfo));
        other->SetActive(false);
        row->otherButton = other;
        row->selectBorder = P::Object(go, "SelectBorder");
        row->dragCollider = P::Object(go, "DragArea")->AddComponent<widgets::TouchBox>();
        // Runs last because it looks up the children by name and needs them to exist already.
        LayOut(go);
        return go;
    });
}

// Works from the cached bonus, so a change of the hero's maximum counts here after the next
// UpdateHeroBook. With a base of 1000 and a bonus of 20 the answer is 1020.
int HeroItem::GetMaxLevel() const { return heroBookValue + UserCharacterInfo::BASE_MAX_LEVEL; }

// The order matters: UpdateHeroBook fills the maximum and its caption before UpdateInfo reaches
// UpdateButton, which reads both. The level-up captions are also set before that, since at the
// maximum UpdateButton replaces them. A null hero is stored and leaves the widgets as they were.
void HeroItem::Init(UserCharacterInfo* shown) {
    hero = shown;
    if (!hero) return;
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(hero->GetPortrait());
    P::SetText(title, Format::Str("{0} - {1}", hero->GetHeroName(), hero->GetJobName()));
    const std::string word = Locale::Text("레벨업");
    P::SetText(buttonLabel[0], Format::Str("+1 {0}", word));
    P::SetText(buttonLabel[1], Format::Str("+10 {0}", word));
    P::SetText(buttonLabel[2], Format::Str("+100 {0}", word));
    const eUnitJob job = hero->GetJob();
    if (widgets::Sprite* s = attackIcon.get()) {
        s->SetSpriteName(Util::GetAbilityWeaponIcon(job));
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = Util::GetAbilityWeaponIcon(job);
    }
    if (widgets::Sprite* s = jobIcon.get()) s->SetSpriteName(Util::GetJobIcon(job));
    P::SetActive(selectBorder, false);
    P::SetText(where, "");
    UpdateHeroBook();
    UpdateStar();
    UpdateInfo();
}

// Stores just the part above the base maximum, so GetMaxLevel can add the base back. It redraws
// nothing itself; the new maximum shows at the next UpdateButton.
void HeroItem::UpdateHeroBook() {
    if (hero) heroBookValue = hero->GetMaxLevel() - UserCharacterInfo::BASE_MAX_LEVEL;
    maxLevelStr = Locale::Text("최대 레벨");
}

// Storing the grade at once keeps BattleUpdate from asking for the same rebuild again. The old
// stars are removed now and the new ones come 0.1 seconds later through CreateStar.
void HeroItem::UpdateStar() {
    if (!hero) return;
    prevGrade = hero->GetGrade();
    if (widgets::Grid* g = starGrid.get()) Util::DestroyChild(g->gameObject(), false);
    engine::Ref<HeroItem> self(this);
    Invoke("CreateStar", 0.1f, [self] {
        if (HeroItem* r = self.get()) r->CreateStar();
    });
}

// Adds one star per grade and clears nothing, relying on UpdateStar to have emptied the grid. The
// grade is read when this runs, not when it was scheduled.
void HeroItem::CreateStar() {
    widgets::Grid* g = starGrid.get();
    if (!g || !hero) return;
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, STAR_TEMPLATE_NAME);
    for (int i = 0; i < hero->GetGrade(); ++i)
        if (engine::GameObject* star = engine::Templates::Instantiate(path, g->gameObject())) {
            star->transform().SetLocalScale({1, 1, 1});
            star->transform().SetLocalPosition({0, 0, 0});
        }
    g->Reposition();
    // Asks Update for one more reposition on a later frame, in addition to the one just done.
    needToUpdateGrid = true;
}

// The flag stays set until GameManager is initialised, so the late reposition waits for that and
// then runs once per star rebuild.
void HeroItem::Update() {
    if (!hero || !needToUpdateGrid || !GameManager::inited) return;
    if (widgets::Grid* g = starGrid.get()) g->Reposition();
    needToUpdateGrid = false;
}

void HeroItem::UpdateInfo() {
    if (!hero) return;
    // Remembering what is about to be shown makes BattleUpdate's comparison come out equal until
    // the hero changes again.
    prevLevel = hero->level;
    prevReinforce = hero->reinforceLevel;
    // Formatted, not "+" + a temporary: GCC 12 at -O3 warns of a copy overlap there that cannot happen.
    const std::string plus = ExtensionMethods::ToAbbFormat(hero->reinforceLevel, true);
    // A reinforce level of 0 shows an empty label, not "+0".
    P::SetText(reinforce, hero->reinforceLevel != 0 ? Format::Str("+{0}", plus) : std::string());
    P::SetText(level, "Lv." + ExtensionMethods::ToAbbFormat(hero->level, true));
    for (int i = 0; i < 4; ++i)
        P::SetText(statLabel[i], ExtensionMethods::ToAbbFormat(
                                     hero->GetTotalStatLongValue(kStats[i], 0, 1.0f, eUserInfoType::Normal), true));
    UpdateButton();
}

// Sets the three level-up buttons for one of two states: at the maximum they are disabled and say
// so, below it each shows its price and is enabled when the silver covers it. Silver can change
// without the hero changing, so BattleUpdate calls this on each refresh frame.
void HeroItem::UpdateButton() {
    if (!hero) return;
    const int max = GetMaxLevel();
    // Reads whether the +1 button is enabled, so it must run after that button has been set, on
    // both paths.
    auto setDrag = [this] {
        widgets::Button* first = button[0].get();
        if (widgets::TouchBox* box = dragCollider.get()) box->gameObject()->SetActive(first && !first->isEnabled());
    };
    // The test also catches a level above the maximum and pulls it back: with a maximum of 1020, a
    // hero at 1050 is set to 1020. If UpdateInfo had just stored 1050 in prevLevel, the next
    // refresh sees the difference and redraws the level label.
    if (hero->level >= max) {
        for (int i = 0; i < 3; ++i) {
            P::SetEnabled(button[i], false);
            P::SetText(amount[i], "-");
            P::SetText(buttonLabel[i], maxLevelStr);
        }
        hero->SetLevel(max);
        setDrag();
        ShowOtherButton(false);
        return;
    }
    const int64_t silver = DataManager::Instance()->GetAssetAmount(eAssetType::Silver);
    for (int i = 0; i < 3; ++i) {
        // Near the maximum a step prices only the levels it can still add.
        ShownPrice& price = shownPrice[i];
        const int steps = hero->GetLevelUpSteps(LEVEL_STEPS[i]);
        // The price is worked out again when the level or the step count differs from the stored
        // pair. At level 995 of 1000, the +10 and +100 buttons both price 5 steps. The initial -1
        // matches no real level, which forces the first calculation, and a change of hero needs no
        // reset because the price rests on these two numbers alone.
        if (price.level != hero->level || price.steps != steps) {
            price.level = hero->level;
            price.steps = steps;
            price.cost = hero->GetAmountForLevelUp(steps);
            price.text = ExtensionMethods::ToAbbFormat(price.cost, true);
        }
        const int64_t cost = price.cost;
        P::SetText(amount[i], price.text);
        // A price at the cap stands for a sum too large to hold, so it disables the button even if
        // the silver equals that number.
        P::SetEnabled(button[i], silver >= cost && cost != kUnaffordable);
    }
    setDrag();
}

// The extra controls' timer advances on each call, while the comparison with the hero runs on one
// frame in 30.
void HeroItem::BattleUpdate() {
    const engine::GameObject* other = otherButton.get();
    if (!hero || !other) return;
    if (other->activeSelf()) {
        // The time is tested before it is added, so the controls hide on the first call after the
        // sum has reached 5 seconds.
        if (sumTime < OTHER_BUTTON_TIME)
            sumTime += engine::Time::deltaTime();
        else
            ShowOtherButton(false);
    }
    if (engine::Time::frameCount() % REFRESH_FRAMES != 0) return;
    if (hero->level != prevLevel || hero->reinforceLevel != prevReinforce) UpdateInfo();
    if (hero->GetGrade() != prevGrade) UpdateStar();
    // Needed even when UpdateInfo has just run it, since on other refreshes this is the call that
    // notices a changed silver amount.
    UpdateButton();
}

void HeroItem::OnClick_LevelUp(int index) {
    SoundManager::PlayButtonClick();
    DoLevelUp(LEVEL_STEPS[index]);
}

// Works the cost out afresh from the hero instead of trusting shownPrice, because level or silver
// may have moved since the button was last set. Nothing is spent and no mission completes unless
// the payment check passes.
void HeroItem::DoLevelUp(int increaseLevel) {
    if (!hero) return;
    const int64_t cost = hero->GetAmountForSilverLevelUp(increaseLevel);
    const bool canPay = hero->GetLevelUpSteps(increaseLevel) > 0 && cost != kUnaffordable &&
                        DataManager::Instance()->IsEnoughAsset(eAssetType::Silver, cost);
    if (!canPay) {
        // The silver changed since the buttons were set: this step and the larger ones wait for the refresh.
        const int index = increaseLevel >= 100 ? 2 : increaseLevel >= 10 ? 1 : 0;
        for (int i = 0; i <= index; ++i) P::SetEnabled(button[i], false);
        return;
    }
    // Placed after the payment check, so a tap that cannot be paid does not complete the guide
    // mission.
    if (MissionManager::GetCurrentMissionID() == eMissionID::HeroLevelUp) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    UIEffectManager::Instance()->ShowEffect(eEffectType::LevelUpEffect, portrait.get(), 0.5f);
    HeroUI::UpdateAll();
    hero->DoSilverLevelUp(increaseLevel);
    // UpdateAll ran before the level rose, so the row redraws itself here to show the new level
    // and prices.
    UpdateInfo();
    // The other rows' extra controls close before this row's open. Showing them also restarts the
    // timer, so repeated level-ups keep them visible.
    HeroUI::HideOtherButton(this);
    ShowOtherButton(true);
}

// Answers true at the maximum without spending, so that a finished hero does not hold up the rest,
// and false without a hero or when the level-up itself fails. Unlike DoLevelUp it plays no sound
// or effect and leaves missions alone.
bool HeroItem::AutoLevelUp(int increaseLevel) {
    if (!hero) return false;
    if (hero->level >= GetMaxLevel()) return true;
    if (!hero->DoSilverLevelUp(increaseLevel)) return false;
    UpdateInfo();
    return true;
}

// The flag and border change even without a hero. The hero's unit may not be on the field, hence
// the null test before marking it.
void HeroItem::SetSelect(bool select) {
    ShowOtherButton(false);
    isSelected = select;
    P::SetActive(selectBorder, select);
    if (!hero) return;
    if (Unit* unit = UnitManager::Instance()->GetHero(hero)) unit->ShowSelected(select);
}

// Resets the timer on hiding as well as showing, so each appearance starts counting from zero.
void HeroItem::ShowOtherButton(bool show) {
    sumTime = 0;
    P::SetActive(otherButton, show);
}

void HeroItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    ShowHeroInfo();
}

void HeroItem::ShowHeroInfo() {
    // isSelected is read before HeroUI::SetSelect runs, so the information opens for a row that
    // was already selected; a tap on an unselected row goes just to the selection call.
    if (isSelected && hero) HeroUI::ShowHeroInfo(hero);
    HeroUI::SetSelect(this, false);
    AssetUI* bar = AssetUI::Current();
    // The bar is asked first whether it already holds the item, so repeated taps do not add it
    // twice.
    if (auto dust = ItemData::Instance()->GetItem(eItemID::DustOfSoul); bar && dust && !bar->GetAssetItem(*dust))
        bar->AddAsset(std::vector<std::shared_ptr<ItemInfo>>{dust});
}

void HeroItem::OnClick_HideOtherButton() {
    SoundManager::PlayButtonClick();
    ShowOtherButton(false);
}

// One index, 0 to 3, picks both the icon the tip is attached to and the stat it names.
void HeroItem::ShowStatTip(int index) {
    SoundManager::PlayButtonClick();
    ToolTip::Show(abilityIcon[index].get(), Util::GetStatName(kStats[index], true), ePosDirection::Auto, false);
}

void HeroItem::OnClick_JobInfo() {
    SoundManager::PlayButtonClick();
    if (!hero) return;
    widgets::Sprite* icon = jobIcon.get();
    ToolTip::Show(icon ? icon->gameObject() : nullptr, hero->GetJobName(), ePosDirection::Auto, false);
}
