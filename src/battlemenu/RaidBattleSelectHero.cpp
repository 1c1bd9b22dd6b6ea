/*
 * Fills a window with one row per purchased hero and turns the ticked rows into the raid's party.
 * Show empties the list and schedules AddItem, which sorts the heroes, makes the rows and ticks
 * the stored choice or, without one, the heroes placed in the formation. A tap goes from the row
 * to the window's SetSelected, which undoes it when the number chosen would leave the allowed
 * range. The ticks live in the row toggles alone, so the count, the info text and the start button
 * are worked out from them. Starting gives the ticked heroes to Raid, saves their unit ids and
 * closes the window.
 */
#include "battlemenu/RaidBattleSelectHero.h"

#include <algorithm>

#include "battlemenu/Raid.h"
#include "codec/Json.h"
#include "combat/eUnitID.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilFont.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {
constexpr const char* ADD_ITEM = "AddItem";
constexpr const char* ADD_STAR = "AddStar";

// The raid choice's list order: stored heroes first, then formation place, grade, power, reinforce, level.
bool CompareRow(UserCharacterInfo* a, UserCharacterInfo* b) {
    // Each key decides only when all earlier ones tie: a stored hero of grade 2 stands above an
    // unstored one of grade 5. Full ties return false both ways, as a sort comparison must.
    const bool storedA = a->IsSelectedRaidHero(), storedB = b->IsSelectedRaidHero();
    if (storedA != storedB) return storedA;
    const int posA = a->GetPositionValue(-1), posB = b->GetPositionValue(-1);
    if (posA != posB) return posA < posB;
    if (a->GetGrade() != b->GetGrade()) return a->GetGrade() > b->GetGrade();
    const int64_t powerA = a->GetTotalBattlePower(), powerB = b->GetTotalBattlePower();
    if (powerA != powerB) return powerA > powerB;
    if (a->reinforceLevel != b->reinforceLevel) return a->reinforceLevel > b->reinforceLevel;
    return a->level > b->level;
}
}  // namespace

// ---- a row

void RaidBattleSelectHeroItem::Awake() {
    engine::GameObject* self = gameObject();
    // The callbacks keep a Ref and test it when they run, so a tap or a delayed call that comes
    // after the row is gone does nothing.
    engine::Ref<RaidBattleSelectHeroItem> me(this);
    toggle = P::Toggle(self, "Toggle", [me] {
        if (RaidBattleSelectHeroItem* row = me.get()) row->OnClick_Item();
    });
    classIcon = P::Sprite(self, "ClassIcon");
    portrait = P::Sprite(self, "Portrait");
    reinforceLevel = P::Label(self, "ReinforceLevel");
    level = P::Label(self, "Level");
    heroName = P::Label(self, "HeroName");
    for (int i = 0; i < 4; ++i) stats.emplace_back(P::Label(self, Format::Str("Stat{0}", i)));
    starGrid = P::Object(self, "StarGrid");
    starGrid->AddComponent<widgets::Grid>();
}

void RaidBattleSelectHeroItem::Init(RaidBattleSelectHero* window, UserCharacterInfo* heroInfo) {
    parent = window;
    hero = heroInfo;
    // Done before the null check, so a row without a hero still ends up unticked.
    SetSelected(false);
    if (!hero) return;
    if (widgets::Sprite* p = portrait.get()) p->SetSpriteName(hero->GetPortrait());
    P::SetText(heroName, hero->GetHeroName());
    if (widgets::Sprite* c = classIcon.get()) c->SetSpriteName(Util::GetJobIcon(hero->GetJob()));
    // Level 3 shows "+3"; level 0 empties the label, which also wipes the text of an earlier Init.
    P::SetText(reinforceLevel, hero->reinforceLevel > 0 ? Format::Str("+{0}", hero->reinforceLevel) : std::string());
    P::SetText(level, Format::Str("Lv.{0}", hero->level));
    // The index is used directly as an eStatType, so the four labels follow the order of that
    // enum's first values.
    for (int i = 0; i < 4; ++i)
        P::SetText(stats[i], ExtensionMethods::ToAbbFormat(
                                 hero->GetTotalStatLongValue(static_cast<eStatType>(i), 0, 1.0f, eUserInfoType::Normal), true));
    // AddStar only appends, so the stars of an earlier Init have to go first.
    for (engine::GameObject* star : starGrid->children()) engine::Destroy(star);
    engine::Ref<RaidBattleSelectHeroItem> me(this);
    Invoke(ADD_STAR, RaidBattleSelectHero::FILL_DELAY, [me] {
        if (RaidBattleSelectHeroItem* row = me.get()) row->AddStar();
    });
}

// Runs FILL_DELAY seconds after Init and makes as many stars as the hero's grade; the grid is laid
// out once, after the last star.
void RaidBattleSelectHeroItem::AddStar() {
    if (!hero) return;
    for (int i = 0; i < hero->GetGrade(); ++i) {
        widgets::Sprite* star = P::Sprite(starGrid.get(), "StarItem");
        star->SetDimensions(15, 15);
        star->SetDepth(12);
    }
    if (auto* g = starGrid->GetComponent<widgets::Grid>()) g->Reposition();
}

// Sets the toggle and nothing else: the limits and the info text belong to the window's
// SetSelected, which calls this to take a tap back.
void RaidBattleSelectHeroItem::SetSelected(bool selected) {
    if (widgets::Toggle* t = toggle.get()) t->Set(selected, false);
}

bool RaidBattleSelectHeroItem::IsSelected() const { return toggle && toggle->value(); }

// The toggle has already flipped here, so IsSelected gives the new state and the window's count
// includes this tap.
void RaidBattleSelectHeroItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (RaidBattleSelectHero* window = parent.get()) window->SetSelected(this, IsSelected());
}

// ---- the window

void RaidBattleSelectHero::Awake() {
    // Without a separate body object the parts go straight onto the window's own object. Parts
    // that are already set are kept.
    engine::GameObject* body = WindowAssets::Body(gameObject());
    if (!body) body = gameObject();
    if (!title) title = P::Label(body, "Title");
    if (!info) info = P::Label(body, "Info");
    if (!list.panel) list = P::MakeList(body, "Panel", 1);
    if (!startButton) {
        startButton = P::Button(body, "Start", [this] { OnClick_StartBattle(); });
        buttonLabel = P::Label(startButton->gameObject(), "Label");
    }
}

std::string RaidBattleSelectHero::GetKey() { return UserCharacterInfo::GetSelectedRaidHeroKey(); }

std::vector<eUnitID> RaidBattleSelectHero::ReadStoredChoice() {
    const std::string text = engine::Settings::GetString(GetKey());
    std::vector<eUnitID> chosen;
    // An empty result means "no choice" to AddItem, which then falls back to the formation.
    if (text.empty()) return chosen;
    if (!codec::FromJsonText(text, chosen)) {
        engine::Debug::LogWarning("The stored raid hero choice is unreadable; none is taken");
        // Drops whatever a failed parse may have put in before it stopped.
        chosen.clear();
    }
    return chosen;
}

void RaidBattleSelectHero::Show() {
    // One above the window's own panel, so that the rows are drawn over it.
    if (widgets::Panel* p = list.panel.get())
        if (const auto* own = gameObject()->GetComponent<widgets::Panel>()) p->depth = own->depth + 1;
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("레이드 출전 영웅 설정"));
    P::SetText(buttonLabel, Locale::Text("전투 시작"));
    UpdateInfo();
    list.Clear();
    heroList.clear();
    engine::Ref<RaidBattleSelectHero> me(this);
    // A second Show within the delay replaces the waiting fill, so the rows are not added twice.
    CancelInvoke(ADD_ITEM);
    Invoke(ADD_ITEM, FILL_DELAY, [me] {
        if (RaidBattleSelectHero* window = me.get()) window->AddItem();
    });
}

// Must run after each accepted change of the ticks. With three heroes on, the Korean text ends in
// "(3/28)".
void RaidBattleSelectHero::UpdateInfo() {
    const int count = GetSelecedHeroCount();
    P::SetText(info, Format::Str("{0}({1}/{2})",
                                 Format::Str(Locale::Text("최대 {0}명까지 선택할 수 있습니다."), RAID_BATTLE_MAXIMUM_HERO_COUNT),
                                 count, RAID_BATTLE_MAXIMUM_HERO_COUNT));
    // A raid needs a leader: no start without a hero.
    P::SetEnabled(startButton, count > 0);
}

int RaidBattleSelectHero::GetSelecedHeroCount() const {
    int n = 0;
    for (const auto& ref : heroList)
        if (RaidBattleSelectHeroItem* row = ref.get(); row && row->IsSelected()) ++n;
    return n;
}

void RaidBattleSelectHero::AddItem() {
    heroList.clear();
    const UserData* user = DataManager::Instance()->userData.get();
    std::vector<UserCharacterInfo*> heroes;
    // Without user data the list stays empty, the count is 0 and the start button stays off.
    if (user) heroes = user->userCharacterData.GetAllPurchasedCharacterList(true);
    const std::vector<eUnitID> stored = ReadStoredChoice();
    // The sort is stable, so heroes equal in all keys keep the order in which the user data lists
    // them.
    std::stable_sort(heroes.begin(), heroes.end(), CompareRow);
    for (UserCharacterInfo* hero : heroes) {
        engine::GameObject* go = P::Object(list.GridObject(), "RaidBattleSelectHeroItem");
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        auto* row = go->AddComponent<RaidBattleSelectHeroItem>();
        row->Init(this, hero);
        heroList.emplace_back(row);
    }
    for (const auto& ref : heroList) {
        RaidBattleSelectHeroItem* row = ref.get();
        if (!row || !row->hero) continue;
        // A stored id that matches no purchased hero simply ticks nothing.
        const bool on = stored.empty() ? row->hero->GetUnitPosition(-1) != eUnitPosition::None
                                       : std::find(stored.begin(), stored.end(), row->hero->unitID) != stored.end();
        row->SetSelected(on);
    }
    UpdateInfo();
    ResetView();
}

void RaidBattleSelectHero::SetSelected(RaidBattleSelectHeroItem* item, bool selected) {
    if (!item) return;
    // The count already includes the tap. With 28 on, a further tap gives 29 and is switched off
    // again; switching off the last one gives 0 and it is switched on again. Both refusals return
    // without UpdateInfo, because the number shown is still right.
    const int count = GetSelecedHeroCount();
    if (selected && count > RAID_BATTLE_MAXIMUM_HERO_COUNT) {
        item->SetSelected(false);
        return;
    }
    if (!selected && count == 0) {
        item->SetSelected(true);  // at least one hero stays chosen
        return;
    }
    UpdateInfo();
}

void RaidBattleSelectHero::ResetView() { list.ResetView({0, -47.6f, 0}, {0, 32.8f}); }

void RaidBattleSelectHero::OnClick_StartBattle() {
    SoundManager::PlayButtonClick();
    std::vector<UserCharacterInfo*> heroes;
    std::vector<eUnitID> ids;
    // Walks the rows in display order, so the party and the stored ids share that order.
    for (const auto& ref : heroList)
        if (RaidBattleSelectHeroItem* row = ref.get(); row && row->IsSelected() && row->hero) {
            heroes.push_back(row->hero);
            ids.push_back(row->hero->unitID);
        }
    if (heroes.empty()) return;  // no leader, no raid: the window stays open
    // The party is handed over and the choice saved before the window closes, so code that reacts
    // to Confirm finds both in place.
    Raid::Instance()->SetHeroList(heroes);
    engine::Settings::SetString(GetKey(), codec::ToJsonText(ids));
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

void RaidBattleSelectHero::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "RaidBattleSelectHero";
    // Makes repeated calls harmless: the path is registered once.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "RaidBattleSelectHero");
        go->AddComponent<RaidBattleSelectHero>();
        return go;
    });
}
