/*
 * Builds the encyclopedia window, fills it with job buttons and hero rows, shows the chosen hero
 * and carries out a purchase. Choosing a job runs from ShowTab through UpdateItem and SetSelect to
 * ShowHero, while a click on a row enters at SetSelect. ShowHero fills the card at once and leaves
 * the skills and the stat graph to delayed calls, which read selectedHero when they fire. Init has
 * to make the rows before any of this can show something, so Show runs it if it has not run yet.
 */
#include "heroes/AllHeroList.h"

#include <cmath>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Time.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "heroes/AllHeroItem.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroJobButtonItem.h"
#include "heroes/SkillItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "combat/SkillData.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/RadarPolygon.h"
#include "widgets/ScrollView.h"

namespace P = ItemWindowParts;

namespace {

// Space between neighbouring job buttons in the final placing pass of AddHeroList.
constexpr int kJobButtonGap = 7;

// The result can be null, which AddHeroList tests before it reads the roster.
UserData* User() { return DataManager::Instance()->userData.get(); }
// Asked afresh at each use, because a purchase made in this window can complete the mission while
// the window is still open.
bool HeroPurchaseMission() { return MissionManager::GetCurrentMissionID() == eMissionID::HeroPurchase; }

}  // namespace

namespace {
// The chosen hero's card over the top half (portrait, names, weapon and armour icons, purchase, stats, skills),
// the job buttons across the middle and the roster below, four to a line, down to the window's bottom.
void LayOut(AllHeroList* w) {
    namespace L = widgets::Layout;
    L::Place(w->title->gameObject(), {0, 560}, {400, 60});
    L::Place(w->icon->gameObject(), {-270, 430}, {120, 120});
    L::Place(w->jobIcon->gameObject(), {-310, 470}, {40, 40});
    L::Place(w->heroName->gameObject(), {-20, 470}, {300, 40});
    L::Place(w->heroWeapon->gameObject(), {-60, 410}, {220, 40});
    L::Place(w->heroWeaponIcon->gameObject(), {110, 410}, {48, 48});
    L::Place(w->heroArmor->gameObject(), {-60, 350}, {220, 40});
    if (widgets::Grid* g = w->heroArmorGrid.get()) {
        g->cellWidth = 56;
        g->cellHeight = 56;
        g->gameObject()->transform().SetLocalPosition({110, 350, 0});
    }
    for (const auto& armour : w->heroArmorIcon) L::Size(armour->gameObject(), {48, 48});
    L::Place(w->purchaseObject.get(), {250, 430}, {160, 64});
    L::Place(w->statTitle->gameObject(), {-200, 290}, {240, 36});
    L::Place(w->statGraph.get(), {-200, 230});
    L::Place(w->skillTitle->gameObject(), {150, 290}, {240, 36});
    if (widgets::Grid* g = w->skillListGrid.get()) {
        g->cellWidth = 70;
        g->cellHeight = 70;
        g->gameObject()->transform().SetLocalPosition({60, 240, 0});
    }
    // Job buttons: one line, scrolled sideways inside the band at 170 (the job view's own position).
    w->heroJobPanel.panel->baseClipRegion = {0, 0, 720, 70};
    w->heroJobPanel.scrollView->movement = widgets::ScrollView::Movement::Horizontal;
    w->heroJobPanel.grid->cellWidth = 150;
    w->heroJobPanel.GridObject()->transform().SetLocalPosition({-285, 0, 0});
    // Roster: seen from 130 above the middle down to 600 below it at the list's home (-90.6, clip offset
    // -0.5, as ResetView puts it); the rows further down come into view as the list is scrolled.
    w->panel.LayOut(-90.6f, -0.5f, 130, -600, {170, 170});
    L::Place(w->heroListTitle->gameObject(), {0, 115}, {300, 30});
}
}  // namespace

void AllHeroList::RegisterTemplate() {
    // Init makes its buttons and rows from these templates by name, so they are registered
    // together with the window.
    AllHeroItem::RegisterTemplate();
    HeroJobButtonItem::RegisterTemplate();
    SkillItem::RegisterTemplate();
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AllHeroList",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "AllHeroList");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<AllHeroList>();
        engine::Ref<AllHeroList> self(w);
        w->main = go;
        w->title = P::Label(body, "Title");
        w->heroListTitle = P::Label(body, "HeroListTitle");
        w->heroJobPanel = P::MakeList(body, "HeroJobPanel", 0);
        if (widgets::Grid* g = w->heroJobPanel.grid.get()) g->arrangement = widgets::Grid::Arrangement::Horizontal;
        w->panel = P::MakeList(body, "HeroList", 4);
        w->icon = P::Sprite(body, "Icon");
        w->jobIcon = P::Sprite(body, "JobIcon");
        w->heroName = P::Label(body, "HeroName");
        w->heroWeapon = P::Label(body, "HeroWeapon");
        w->heroWeaponIcon = P::Button(body, "HeroWeaponIcon", [self] {
                                if (AllHeroList* l = self.get()) l->OnClick_Weapon();
                            })->gameObject()->GetComponent<widgets::Sprite>();
        w->heroArmor = P::Label(body, "HeroArmor");
        w->heroArmorGrid = P::Object(body, "HeroArmorGrid")->AddComponent<widgets::Grid>();
        // k counts from 1 because OnClick_Armor takes it that way, while the array starts at 0:
        // button 3 is kept in heroArmorIcon[2]. The lambda copies k, so each button reports its
        // own number.
        for (int k = 1; k <= 4; ++k)
            w->heroArmorIcon[k - 1] = P::Button(w->heroArmorGrid->gameObject(), "Armor" + std::to_string(k), [self, k] {
                                          if (AllHeroList* l = self.get()) l->OnClick_Armor(k);
                                      })->gameObject()->GetComponent<widgets::Sprite>();
        widgets::Button* buy = P::Button(body, "Purchase", [self] {
            if (AllHeroList* l = self.get()) l->OnClick_Purchase();
        });
        w->purchaseObject = buy->gameObject();
        w->purchaseFrame = P::Object(buy->gameObject(), "Frame");
        w->purchaseLabel = P::Label(buy->gameObject(), "Label");
        w->purchaseAmount = P::Label(buy->gameObject(), "Amount");
        engine::GameObject* graph = P::Object(body, "StatGraph");
        // Hidden until the ShowGraph call that ShowHero queues switches it on.
        graph->SetActive(false);
        w->statGraph = graph;
        w->statTitle = P::Label(body, "StatTitle");
        for (int i = 0; i < STAT_ROWS; ++i) {
            w->statType[i] = P::Label(graph, "StatType" + std::to_string(i));
            w->statValue[i] = P::Label(graph, "StatValue" + std::to_string(i));
        }
        w->statPolygon = P::Object(graph, "Polygon")->AddComponent<widgets::RadarPolygon>();
        for (int g = 1; g <= 5; ++g) w->statGrade.emplace_back(P::Object(graph, "Grade" + std::to_string(g)));
        w->skillTitle = P::Label(body, "SkillTitle");
        w->skillListGrid = P::Object(body, "SkillList")->AddComponent<widgets::Grid>();
        P::Button(body, "Close", [self] {
            if (AllHeroList* l = self.get()) l->Close();
        });
        // Comes after the widgets are made, since LayOut goes through most of their Refs without a
        // null test.
        LayOut(w);
        return go;
    });
}

// Prepares the window ahead of its first opening. It sets live_ itself, so Current() can find the
// window even if Awake has not run yet, and it leaves a window that is already inited alone, so
// the rows are not built a second time.
void AllHeroList::InitWindow() {
    engine::GameObject* window = MessageBoxManager::Instance()->GetPopupObject(eMessageBoxType::AllHeroList);
    AllHeroList* w = window ? window->GetComponent<AllHeroList>() : nullptr;
    if (!w || w->inited) return;
    live_ = w;
    w->Init();
}

void AllHeroList::Init() {
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("영웅 도감"));
    P::SetText(purchaseLabel, Locale::Text("구입"));
    P::SetText(statTitle, Locale::Text("- 기본 스텟"));
    P::SetText(skillTitle, Locale::Text("- 보유 스킬"));
    // Row 0 is left out: the name of the attack stat depends on the hero's job, so ShowHero writes
    // it.
    for (int i = 1; i < STAT_ROWS; ++i) P::SetText(statType[i], Util::GetStatName(kRowStats[i], true));
    // The window object stays inactive until it first opens, where a routine could not run: the job
    // buttons and the rows are made here at once.
    AddHeroList();
    // Show tests this flag and does not build the rows again.
    inited = true;
}

// Rebuilds the job buttons and the hero rows from nothing. Each panel is cleared together with its
// vector of Refs, so the two keep describing the same rows.
void AllHeroList::AddHeroList() {
    heroJobPanel.Clear();
    heroJobButtonList.clear();
    // Makes one job button and returns its width, or 0 when the row could not be made, in which
    // case nothing is added to heroJobButtonList.
    auto addButton = [this](eUnitJob job, int offset, bool select) -> int {
        engine::GameObject* go = P::MakeRow(heroJobPanel, HeroJobButtonItem::TEMPLATE_NAME);
        auto* b = go ? go->GetComponent<HeroJobButtonItem>() : nullptr;
        if (!b) return 0;
        const int width = b->Init(job, offset);
        b->SetSelect(select);
        heroJobButtonList.emplace_back(b);
        return width;
    };
    // eUnitJob::Max stands for all jobs; its button comes first and starts out chosen. The offset
    // grows by each width plus 20: after widths of 100 and 80 the third button gets 120 + 100 =
    // 220. The pass at the end of this method sets the final places.
    int x = addButton(eUnitJob::Max, 0, true) + 20;
    for (int j = 0; j < static_cast<int>(eUnitJob::Max); ++j) x += addButton(static_cast<eUnitJob>(j), x, false) + 20;

    panel.Clear();
    allHeroList.clear();
    if (UserData* user = User()) {
        // With the default filter, Max, each hero of the roster gets a row, and UpdateItem later
        // only shows or hides them. Under a narrower filter the other jobs would have no rows to
        // show.
        const std::vector<UserCharacterInfo*> heroes = selectedHeroJob == eUnitJob::Max
                                                           ? user->userCharacterData.GetAllCharacterList()
                                                           : user->userCharacterData.GetAllCharacterList(selectedHeroJob);
        for (UserCharacterInfo* hero : heroes) {
            engine::GameObject* go = P::MakeRow(panel, AllHeroItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<AllHeroItem>() : nullptr;
            if (!row) continue;
            row->Init(hero);
            allHeroList.emplace_back(row);
        }
    }
    ResetView();
    // The buttons side by side now that their widths are known.
    float left = 0;
    // The first button stays where its Init put it, and each later one starts after the widths and
    // gaps before it: widths of 100 and 80 put the second at 107 and the third at 107 + 87 = 194.
    // A button that is gone takes up no room.
    for (size_t i = 0; i < heroJobButtonList.size(); ++i) {
        HeroJobButtonItem* b = heroJobButtonList[i].get();
        if (!b) continue;
        if (i > 0) b->UpdatePos(left);
        left += static_cast<float>(b->GetWidth() + kJobButtonGap);
    }
    HeroJobResetView();
}

void AllHeroList::Show() {
    if (!inited) Init();
    // Forgets the last hero, because ShowHero returns early for the hero already shown. Without
    // this, reopening on the same first hero would leave the graph hidden, as Close left it.
    selectedHero = nullptr;
    heroJobPanel.SetDepthAbove(gameObject());
    panel.SetDepthAbove(gameObject());
    Toast::Hide(false);
    // Each opening starts with all jobs, which also selects the first hero row.
    ShowTab(eUnitJob::Max, false);
    HeroJobResetView();
    // Init filled the rows only once, so their owned marks are read again at each opening.
    for (const auto& ref : allHeroList)
        if (AllHeroItem* row = ref.get()) row->UpdatePurchaseFrame();
    HeroJobResetView();
}

// Stores the filter and marks its button; marked lets only the first match be chosen, even if two
// buttons carried the same job. With justChange true the rows and the hero shown stay as they are.
void AllHeroList::ShowTab(eUnitJob heroJob, bool justChange) {
    selectedHeroJob = heroJob;
    bool marked = false;
    for (const auto& ref : heroJobButtonList) {
        HeroJobButtonItem* b = ref.get();
        if (!b) continue;
        const bool chosen = !marked && b->unitJob == heroJob;
        marked = marked || chosen;
        b->SetSelect(chosen);
    }
    if (!justChange) UpdateItem();
}

// Applies selectedHeroJob to the rows and selects the first one left visible. When no row matches,
// SetSelect is not called and the card keeps the hero it had.
void AllHeroList::UpdateItem() {
    AllHeroItem* first = nullptr;
    for (const auto& ref : allHeroList) {
        AllHeroItem* row = ref.get();
        if (!row || !row->GetHero()) continue;
        const bool shown = selectedHeroJob == eUnitJob::Max || row->GetHero()->GetJob() == selectedHeroJob;
        row->gameObject()->SetActive(shown);
        if (shown && !first) first = row;
    }
    if (first) SetSelect(first);
    // Follows SetSelect on purpose: ShowHero cancels delayed calls, and ResetView queues one for
    // the quest arrow.
    ResetView();
}

// Clears the mark on the rows before setting the new one, so at most one row is marked. A null
// item just clears them and leaves the card unchanged.
void AllHeroList::SetSelect(AllHeroItem* selectItem) {
    for (const auto& ref : allHeroList)
        if (AllHeroItem* row = ref.get()) row->SetSelect(false);
    if (!selectItem) return;
    selectItem->SetSelect(true);
    ShowHero(selectItem->GetHero());
}

void AllHeroList::ShowHero(UserCharacterInfo* hero) {
    // Choosing the hero already shown changes nothing, so its graph is not started over.
    if (!hero || hero == selectedHero) return;
    SelectArrow::DoHide();
    ResetGraph();
    // Drops the delayed calls queued for the previous hero. If hero B is chosen 0.05 s after hero
    // A, the AddSkill call queued for A would otherwise still fire, and since it reads
    // selectedHero, B's skills would be added twice.
    CancelInvoke();
    selectedHero = hero;

    const eUnitJob job = hero->GetJob();
    P::SetText(statType[0], Util::GetStatName(eStatType::Attack, job));
    P::SetActive(purchaseObject, !hero->purchased);
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(hero->GetPortrait());
    if (widgets::Sprite* s = jobIcon.get()) s->SetSpriteName(Util::GetJobIcon(job));
    P::SetText(heroName, Format::Str("{0} - {1}", hero->GetHeroName(), hero->GetJobName()));
    P::SetText(heroWeapon, Format::Str("{0}: {1}", Locale::Text("주무기"), Util::GetWeaponString(job)));
    P::SetText(heroArmor, Format::Str("{0}: {1}", Locale::Text("방어구"), Util::GetArmorString(job)));
    if (widgets::Sprite* s = heroWeaponIcon.get()) {
        s->SetSpriteName(Util::GetWeaponIcon(job));
        // The button holds a picture name of its own for its normal state, so it is set to match
        // the new weapon icon.
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
    }
    const int armor = static_cast<int>(Util::GetArmorType(job));
    // Shows as many icons as the armour type's number: type 3 shows icons 1 to 3 and hides the
    // fourth, and type 0 hides all four.
    for (int k = 1; k <= 4; ++k)
        if (widgets::Sprite* s = heroArmorIcon[k - 1].get()) s->gameObject()->SetActive(armor >= k);
    if (widgets::Grid* g = heroArmorGrid.get()) g->Reposition();
    const int price = hero->GetAmountForPurchase();
    // A price of 0 is shown as a word, and OnClick_Purchase skips the question for it.
    P::SetText(purchaseAmount, price == 0 ? Locale::Text("무료") : std::to_string(price));

    if (widgets::Grid* g = skillListGrid.get()) {
        // The old skill items are hidden first, so they stay out of sight while DestroyChild
        // removes them.
        for (engine::GameObject* child : g->gameObject()->children()) child->SetActive(false);
        Util::DestroyChild(g->gameObject(), false);
    }
    engine::Ref<AllHeroList> self(this);
    // Runs before the graph call, 0.1 s against 0.25 s, and does nothing if the window is gone by
    // then.
    Invoke("AddSkill", 0.1f, [self] {
        if (AllHeroList* l = self.get()) l->AddSkill();
    });
    Invoke("ShowGraph", 0.25f, [self] {
        AllHeroList* l = self.get();
        if (!l) return;
        // Only this exact screen size moves the graph, and only in y; other sizes keep the place
        // LayOut gave it.
        if (engine::Screen::width() == 1440 && engine::Screen::height() == 2960)
            if (engine::GameObject* g = l->statGraph.get()) {
                engine::Vector3 p = g->transform().localPosition();
                p.y = -377.1f;
                g->transform().SetLocalPosition(p);
            }
        P::SetActive(l->statGraph, true);
        // Two graph routines at once would write different values to the same labels and polygon,
        // so the old one is stopped first.
        if (l->ieUpdateGraph) l->StopCoroutine(l->ieUpdateGraph);
        l->ieUpdateGraph = l->StartCoroutine(l->coUpdateGraph());
    });

    // During the purchase mission the arrow leads to the next step: the purchase button if this
    // hero is not owned, otherwise the first row whose hero is not. If each hero is owned, the
    // arrow stays hidden from the call above.
    if (HeroPurchaseMission()) {
        if (hero->purchased) {
            for (const auto& ref : allHeroList)
                if (AllHeroItem* row = ref.get(); row && row->GetHero() && !row->GetHero()->purchased) {
                    SelectArrow::DoShow(row->icon ? row->icon->gameObject() : row->gameObject(), GUIDE_ARROW_DEPTH);
                    break;
                }
        } else {
            SelectArrow::DoShow(purchaseFrame.get(), GUIDE_ARROW_DEPTH);
        }
    }
}

// Called late through Invoke, so it checks the grid and the hero again. The grid is arranged once,
// after the last item is in.
void AllHeroList::AddSkill() {
    widgets::Grid* g = skillListGrid.get();
    if (!g || !selectedHero) return;
    for (const auto& skill : selectedHero->GetAllSkillList()) {
        engine::GameObject* row = UITemplate::Instantiate(SkillItem::TEMPLATE_NAME, g->gameObject());
        if (auto* item = row ? row->GetComponent<SkillItem>() : nullptr) item->Init(skill);
    }
    g->Reposition();
}

void AllHeroList::ResetGraph() {
    // Rows 0 to 3 hold whole numbers and rows 4 to 7 percentages, the same split SetGraph uses.
    for (int i = 0; i < STAT_ROWS; ++i) P::SetText(statValue[i], i < 4 ? "0" : "0%");
    if (widgets::RadarPolygon* poly = statPolygon.get()) {
        for (int k = 0; k < STAT_ROWS; ++k) poly->SetValue(k, 0);
        poly->Redraw();
    }
}

// Draws the stats at the share c of their full value, where c = 1 gives the real numbers. The
// labels and the polygon use the same c, so they grow together.
void AllHeroList::SetGraph(float c) {
    UserCharacterInfo* hero = selectedHero;
    if (!hero) return;
    for (int i = 0; i < 4; ++i) {
        // Rounded down while it grows: a stat of 333 at c = 0.5 comes to 166.5 and shows 166.
        const auto v = static_cast<int64_t>(std::floor(c * static_cast<float>(hero->GetDefaultStatLongValue(kRowStats[i]))));
        P::SetText(statValue[i], std::to_string(v));
    }
    for (int i = 4; i < STAT_ROWS; ++i)
        P::SetText(statValue[i],
                   Format::Str("{0}%", ExtensionMethods::ToDecimalPointFormat(
                                           c * hero->GetDefaultStatFloatValuePercentage(kRowStats[i]), 0)));
    if (widgets::RadarPolygon* poly = statPolygon.get()) {
        // Corners follow kCornerStats, not the order of the rows: Attack is row 0 but corner 6. A
        // grade is divided by 5, so grade 4 reaches 0.8 at c = 1 and 0.4 at c = 0.5.
        for (int k = 0; k < STAT_ROWS; ++k)
            poly->SetValue(k, c * static_cast<float>(hero->baseStatGrade[static_cast<int>(kCornerStats[k])]) / 5.0f);
        poly->Redraw();
    }
}

// Grows the graph from zero to its full values within GRAPH_TIME, one step a frame.
engine::Routine AllHeroList::coUpdateGraph() {
    float t = 0;
    while (true) {
        // The cap makes the last step evaluate the curve at exactly 1, whatever the frame rate.
        // With frames of 0.08 s, t runs 0.08, 0.16, 0.2 and the curve is read at 0.4, 0.8 and 1.
        t = std::min(t + engine::Time::deltaTime(), GRAPH_TIME);
        SetGraph(curve.Evaluate(t / GRAPH_TIME));
        if (t >= GRAPH_TIME) break;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    // The grade objects go off and come back on a frame later; without the wait between the two
    // loops both changes would fall in the same frame.
    for (const auto& g : statGrade) P::SetActive(g, false);
    co_await engine::NextFrame{};
    for (const auto& g : statGrade) P::SetActive(g, true);
}

void AllHeroList::OnClick_Purchase() {
    SoundManager::PlayButtonClick();
    // A hero already owned cannot be bought again.
    if (!selectedHero || selectedHero->purchased) return;
    const int price = selectedHero->GetAmountForPurchase();
    // A free hero is taken at once. For any other price a question is shown first, and the answer
    // comes back through OnResult because this window is passed along.
    if (price == 0) {
        DoPurchaseHero();
        return;
    }
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::NeedAssetQuestion, eAssetType::Jewel,
                                        static_cast<int64_t>(price), Locale::Text("영웅 구입"),
                                        Locale::Text("해당 영웅을 구입할까요?"), Locale::Text("취소"), Locale::Text("구입"));
}

// Continues a purchase after the question. Confirm buys whichever hero is selected at that moment.
void AllHeroList::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::NeedAssetQuestion) return;
    if (result == eMessageBoxResult::Confirm) {
        DoPurchaseHero();
        return;
    }
    // After any other answer the arrow is put back on the purchase button, as long as the mission
    // still waits for a hero.
    if (selectedHero && !selectedHero->purchased && HeroPurchaseMission())
        SelectArrow::DoShow(purchaseFrame.get(), GUIDE_ARROW_DEPTH);
}

// Marks the selected hero as owned, then brings what depends on it up to date: the purchase
// button, the hero's row, the mission and the hero window.
void AllHeroList::DoPurchaseHero() {
    UserCharacterInfo* hero = selectedHero;
    if (!hero) return;
    hero->purchased = true;
    // Only heroes with a price grade of 2 or more count towards the achievement.
    if (hero->priceGrade > 1) DataManager::Instance()->IncreaseArchivementCount(eArchivementID::TeamMember, 1);
    hero->beforePurchased = true;
    Toast::Show(eToastType::NormalMessage, Locale::Text("영웅을 구매했습니다."), 0, Toast::DEFAULT_TIME);
    P::SetActive(purchaseObject, false);
    // Just this hero's row has changed, so the others are not touched; a hero without a row is
    // skipped.
    if (AllHeroItem* row = RowOf(hero)) row->UpdatePurchaseFrame();
    if (HeroPurchaseMission()) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    // Live() can return null, and then there is no list to refresh.
    if (HeroInfoUI* info = HeroInfoUI::Live()) info->UpdateHeroList();
}

void AllHeroList::Close() {
    SoundManager::PlayButtonClick();
    // Hidden before the window closes, so at the next opening the graph appears only when its
    // delayed call runs, not with the old hero's values.
    P::SetActive(statGraph, false);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Cancel);
}

// Static, so a caller needs no window pointer; without a live window it does nothing.
void AllHeroList::HideStatGraph() {
    if (AllHeroList* w = live_.get()) P::SetActive(w->statGraph, false);
}

void AllHeroList::OnClick_Weapon() {
    SoundManager::PlayButtonClick();
    if (!selectedHero) return;
    widgets::Sprite* s = heroWeaponIcon.get();
    ToolTip::Show(s ? s->gameObject() : gameObject(), Util::GetWeaponString(selectedHero->GetJob()), ePosDirection::Auto, false);
}

void AllHeroList::OnClick_Armor(int k) {
    SoundManager::PlayButtonClick();
    // k becomes an array index below, so values outside 1 to 4 stop here.
    if (k < 1 || k > 4) return;
    widgets::Sprite* s = heroArmorIcon[k - 1].get();
    ToolTip::Show(s ? s->gameObject() : gameObject(), Util::GetArmorTypeString(static_cast<eArmorType>(k)),
                  ePosDirection::Auto, false);
}

// Looks the row up by the hero's address, not by name or job, and returns null when no row shows
// that hero.
AllHeroItem* AllHeroList::RowOf(const UserCharacterInfo* hero) const {
    for (const auto& ref : allHeroList)
        if (AllHeroItem* row = ref.get(); row && row->GetHero() == hero) return row;
    return nullptr;
}

void AllHeroList::ResetView() {
    panel.ResetView({0, -90.6f, 0}, {0, -0.5f});
    if (!isActiveAndEnabled()) return;  // made before the first opening: nothing to point at yet
    engine::Ref<AllHeroList> self(this);
    // The arrow waits half a second after the list has been put back to its start.
    Invoke("ShowQuestArrow", 0.5f, [self] {
        if (AllHeroList* l = self.get()) l->ShowQuestArrow();
    });
}

void AllHeroList::HeroJobResetView() { heroJobPanel.ResetView({0, 170.3f, 0}, {0, 0}); }

void AllHeroList::ShowQuestArrow() {
    // Tested when the delayed call fires, not when it was queued, so a mission completed in
    // between brings up no arrow.
    if (!HeroPurchaseMission()) return;
    for (const auto& ref : allHeroList)
        if (AllHeroItem* row = ref.get(); row && row->GetHero() && !row->GetHero()->purchased) {
            SelectArrow::DoShow(row->icon ? row->icon->gameObject() : row->gameObject(), GUIDE_ARROW_DEPTH);
            return;
        }
}
