/*
 * Builds and runs the achievement window: a daily quest panel above two tabs, one with general
 * achievements and one with stage-clear steps. RegisterTemplate must run first, since it registers
 * the row templates and the factory that wires the window's parts. The first Show sets the texts
 * and schedules the rows to be built after a delay; later calls keep those rows and refresh them.
 * The mark on the stage tab is shared state: refreshing the stage rows sets it from their
 * claimable rewards, and opening that tab hides it.
 */
#include "quests/Archivement2.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/TabControl.h"
#include "core/TabControlItem.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/ArchivementItem.h"
#include "quests/DailyQuestUI.h"
#include "quests/StageArchivementItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Panel.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;

namespace {

using A = eArchivementID;

// The order of the names fixes the tab indexes used elsewhere: 0 is the normal tab, 1 the stage
// tab. OnChangedTab and the template both rely on it.
TabControl* MakeTabs(engine::GameObject* parent) {
    engine::GameObject* strip = P::Object(parent, "Tabs");
    auto* tabs = strip->AddComponent<TabControl>();
    for (const char* name : {"TabNormal", "TabStage"}) {
        engine::GameObject* tab = P::Object(strip, name);
        auto* item = tab->AddComponent<TabControlItem>();
        item->frame = tab->AddComponent<widgets::Sprite>();
        tab->AddComponent<widgets::TouchBox>();
        // The click handler holds a Ref and tests it on each click, so it does nothing once the
        // item is gone.
        engine::Ref<TabControlItem> self(item);
        tab->AddComponent<widgets::Button>()->onClick.push_back([self] {
            if (TabControlItem* t = self.get()) t->OnClick_Tab();
        });
        item->label = P::Label(tab, "Label");
        tabs->tabItems.emplace_back(item);
    }
    return tabs;
}

// The achievements the normal tab lists, in their order, for this player and main server.
std::vector<A> ListedArchivements(const UserData& user) {
    // These eleven are listed for everyone; the rest depend on progress and server group. With new
    // content open, a cleared Forest level of 3000 in group 3 adds the Ice Kingdom, island and
    // limit reinforce entries, making fourteen rows. With new content closed, the same player gets
    // thirteen.
    std::vector<A> ids = {A::ClearStage,        A::TeamMember,        A::ReinforceCQuality, A::ReinforceBQuality,
                          A::ReinforceAQuality, A::ReinforceSQuality, A::ArtifactList,      A::RebirthPoint,
                          A::NormalPvPWin,      A::ClearDungeon,      A::ClearBossStage};
    const int forest = user.GetClearedRealMaxStageLevel(eStageMode::Forest);
    if (DataManager::CanOpenNewContent()) {
        if (forest >= 3000) ids.push_back(A::IceKingdomClearBossStage);
        if (forest >= 7000) ids.push_back(A::HellClearBossStage);
    }
    if (forest >= 50) ids.push_back(A::IslandOccupation);
    const int group = DataManager::GetServerGroup();
    if (group == 3 || group == 4) ids.push_back(A::IncreaseLimitReinforceLevel);
    return ids;
}

}  // namespace

void Archivement2::RegisterTemplate() {
    ArchivementItem::RegisterTemplate();
    StageArchivementItem::RegisterTemplate();
    // The kind Archivement keeps its object, but the stack always opens Archivement2 in its place.
    const std::string plain = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Archivement";
    // The Exists tests, here and below, let RegisterTemplate be called again without registering a
    // window twice.
    if (!engine::Templates::Exists(plain))
        engine::Templates::Register(plain, [](engine::GameObject* parent) {
            return WindowAssets::MakeWindow(parent, "Archivement");
        });
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Archivement2";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Archivement2");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Archivement2>();
        w->title = P::Label(body, "Title");
        w->dailyQuestUI = DailyQuestUI::Make(body);
        TabControl* tabs = MakeTabs(body);
        w->tabControl = tabs;
        engine::GameObject* mark = P::Object(tabs->tabItems[1]->gameObject(), "New");
        // Hidden until the stage rows exist and one of them has a reward to claim.
        mark->SetActive(false);
        w->stageArchivementNew = mark;
        w->normalArchivement = P::Object(body, "Normal");
        w->stageArchivement = P::Object(body, "Stage");
        w->list[0] = P::MakeList(w->normalArchivement.get(), "Scroll", 1);
        w->list[1] = P::MakeList(w->stageArchivement.get(), "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The daily quest panel under the title, the two tabs below it, each tab's rows in 680 x 130 cells in
        // a view from y 215 down to y -500 (the panel sits at y -346.1 with clip offset 36.8 once reset).
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 560}, {480, 60});
        L::Place(w->dailyQuestUI->gameObject(), {0, 380});
        L::Place(tabs->gameObject(), {0, 255});
        L::Place(tabs->tabItems[0]->gameObject(), {-120, 0}, {220, 64});
        L::Place(tabs->tabItems[1]->gameObject(), {120, 0}, {220, 64});
        for (const ItemWindowParts::List& l : w->list) {
            // The clip centre lands at -346.1 + 36.8 + 166.8 = -142.5. Half the height of 715 is
            // 357.5, which gives the edges 215 and -500. Changing one of these numbers, or those
            // in ResetView, moves the visible area.
            l.panel->baseClipRegion = {0, 166.8f, 700, 715};
            l.grid->cellWidth = 680;
            l.grid->cellHeight = 130;
            // Puts the first row's centre at -346.1 + 496.1 = 150, half a 130 cell below the top
            // edge at 215.
            L::Place(l.GridObject(), {0, 496.1f});
        }
        return go;
    });
}

void Archivement2::Show() {
    // Done ahead of the inited test, so the lists are placed above the window on every opening,
    // not just the first.
    for (const ItemWindowParts::List& l : list) l.SetDepthAbove(gameObject());
    if (DailyQuestUI* daily = dailyQuestUI.get()) daily->Show();
    TabControl* tabs = tabControl.get();
    // On a reopening the choice of listed achievements is not made again; only the contents of
    // existing rows change. The tab is switched before the refresh, so the mark ends up as the
    // fresh rows decide.
    if (inited) {
        if (tabs) tabs->SetActiveTab(0, true, true);
        UpdateItem();
        UpdateStageClearArchivementItem();
        return;
    }
    // Set before the rows are scheduled, so a second Show within the delay takes the branch above
    // and cannot schedule them twice.
    inited = true;
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("업적"));
    }
    if (tabs) {
        tabs->Init(this, 0);
        tabs->SetLabel(0, Locale::Text("일반"));
        tabs->SetLabel(1, Locale::Text("스테이지 클리어"));
        tabs->SetActiveTab(0, true, true);
    }
    for (const ItemWindowParts::List& l : list) l.Clear();
    // The window may be gone when the delay ends, so the callback checks the Ref before adding
    // rows.
    engine::Ref<Archivement2> self(this);
    Invoke("Archivement2.AddItems", ROWS_DELAY, [self] {
        if (Archivement2* w = self.get()) w->AddItems();
    });
}

void Archivement2::OnChangedTab(int /*tabControlIndex*/, int tabIndex) {
    currentTabIndex = tabIndex;
    P::SetActive(normalArchivement, false);
    P::SetActive(stageArchivement, false);
    if (tabIndex == 0) {
        P::SetActive(normalArchivement, true);
    } else {
        P::SetActive(stageArchivement, true);
        // Opening the tab only hides the mark and claims nothing. The next
        // UpdateStageClearArchivementItem shows it again if a reward is still open.
        P::SetActive(stageArchivementNew, false);
    }
}

void Archivement2::AddItems() {
    AddNormalArchivements();
    AddStageClearArchivements();
}

void Archivement2::AddNormalArchivements() {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    // Drops the references kept for refreshing, not the row objects themselves.
    archivementList.clear();
    for (A id : ListedArchivements(*user)) {
        engine::GameObject* go = P::MakeRow(list[0], ArchivementItem::TEMPLATE_NAME);
        ArchivementItem* row = go ? go->GetComponent<ArchivementItem>() : nullptr;
        // A row that could not be made is skipped, so archivementList can be shorter than the
        // listing and its indexes need not match it.
        if (!row) continue;
        row->Init(user->archivementData.GetArchivement(id));
        archivementList.emplace_back(row);
    }
    ResetView(0);
}

void Archivement2::AddStageClearArchivements() {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    stageClearArchivementList.clear();
    // Taken by reference because each row is given the step's address; a copy would be destroyed
    // at the end of its pass.
    for (StageClearArchivementInfo& step : user->archivementData.stageClearArchivementList) {
        engine::GameObject* go = P::MakeRow(list[1], StageArchivementItem::TEMPLATE_NAME);
        StageArchivementItem* row = go ? go->GetComponent<StageArchivementItem>() : nullptr;
        if (!row) continue;
        row->Init(this, &step);
        stageClearArchivementList.emplace_back(row);
    }
    // Must follow the loop, as the mark is worked out from the rows just collected.
    UpdateStageClearArchivementItem();
    ResetView(1);
}

void Archivement2::UpdateItem() {
    for (const auto& ref : archivementList)
        if (ArchivementItem* row = ref.get()) row->UpdateInfo();
    ResetView(0);
}

void Archivement2::UpdateStageClearArchivementItem() {
    bool claimable = false;
    for (const auto& ref : stageClearArchivementList) {
        StageArchivementItem* row = ref.get();
        if (!row) continue;
        // Each live row is refreshed before it is asked about its reward, even after a claimable
        // one is found. Only the CanGetReward call is skipped from then on.
        row->UpdateInfo();
        claimable = claimable || row->CanGetReward();
    }
    // With no rows, claimable stays false and the mark is hidden.
    P::SetActive(stageArchivementNew, claimable);
}

void Archivement2::ResetView(int index) {
    // The index is the tab number; with two lists, -1 or 2 is ignored.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // Both tabs share this panel position and clip offset, which the layout in RegisterTemplate
    // counts on.
    list[static_cast<size_t>(index)].ResetView({0, -346.1f, 0}, {0, 36.8f});
}
