/*
 * Builds the team management panel in code and registers the templates its rows and the two
 * related windows are made from. Build picks the panel's object, adds the TeamManagementUI
 * component, creates labels and buttons under fixed names and wires their taps, then has BuildGrid
 * add the formation places and attaches the hero list. LayOut runs last and finds those parts
 * again by name, so a name changed where a part is created must be changed in LayOut too. The tap
 * handlers hold a Ref to their target and do nothing once it is gone.
 */
#include "heroes/HeroTeamScene.h"

#include <string>
#include <vector>

#include "engine/Templates.h"
#include "heroes/AllHeroList.h"
#include "heroes/HeroUI.h"
#include "heroes/Position.h"
#include "heroes/PositionItem.h"
#include "heroes/TeamManagementHeroList.h"
#include "heroes/TeamManagementItem.h"
#include "heroes/TeamManagementUI.h"
#include "heroes/Training.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace HeroTeamScene {

namespace {

// A window template already present under the prefixed name is kept, so calling this again
// registers nothing twice. The kind given here has to match the name the window's own registration
// uses, or the check never finds it.
template <class W>
void RegisterWindow(const char* kind) {
    if (!engine::Templates::Exists(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + kind)) W::RegisterTemplate();
}

// A tap handler that reaches `target` while it lives.
template <class T>
std::function<void()> Tap(T* target, void (T::*handler)()) {
    engine::Ref<T> self(target);
    return [self, handler] {
        if (T* t = self.get()) (t->*handler)();
    };
}

void BuildGrid(TeamManagementUI* panel, engine::GameObject* parent) {
    engine::GameObject* holder = P::Object(parent, "Position");
    auto* grid = holder->AddComponent<Position>();
    for (int k = 0; k < Position::SLOT_COUNT; ++k) {
        engine::GameObject* go = P::Object(holder, std::string(1, static_cast<char>('A' + k)));
        auto* slot = go->AddComponent<PositionItem>();
        P::Button(go, "Button", Tap(slot, &PositionItem::OnClick_Item));
        slot->icon = P::Sprite(go, "Icon");
        slot->reinforce = P::Label(go, "Reinforce");
        slot->level = P::Label(go, "Level");
        widgets::Button* badge = P::Button(go, "Job", Tap(slot, &PositionItem::OnClick_JobInfo));
        slot->jobContainer = badge->gameObject();
        slot->jobIcon = badge->gameObject()->GetComponent<widgets::Sprite>();
        slot->activeBorder = P::Sprite(go, "ActiveBorder");
        slot->activeBorder->gameObject()->SetActive(false);
        // The position value counts from 1 while the array counts from 0: place "A" is k = 0, gets
        // position 1 and is stored in positionItem[0].
        slot->Init(static_cast<eUnitPosition>(k + 1));
        grid->positionItem[k] = slot;
        // Three places to a line down the left half, the job badge in each place's corner, clear of its middle.
        namespace L = widgets::Layout;
        // For k = 4, place "E", the column is 1 and the row is 1, giving x = -200 and y = -170.
        // The 90 wide buttons on a step of 100 leave a gap of 10.
        L::Place(go, {-300.0f + 100.0f * static_cast<float>(k % 3), -70.0f - 100.0f * static_cast<float>(k / 3)});
        L::Size(go->FindChild("Button"), {90, 90});
        L::Size(slot->icon->gameObject(), {80, 80});
        L::Place(badge->gameObject(), {30, 30}, {28, 28});
    }
    panel->position = grid;
}

// In the hero tab's view: the team and formation switches along the top, the formation grid in the left half
// with the battle power and the auto and apply buttons under it, the hero list in the right half.
void LayOut(engine::GameObject* go) {
    namespace L = widgets::Layout;
    L::Place(go->FindChild("Title"), {-200, 50}, {200, 30});
    L::Place(go->FindChild("TeamTypeNormal"), {-290, 15}, {130, 50});
    L::Place(go->FindChild("TeamTypeIsland"), {-150, 15}, {130, 50});
    std::vector<engine::GameObject*> formations;
    // The buttons are taken in child order, which is the order Build created them in, so
    // Formation1 comes first in the row.
    for (engine::GameObject* b : go->FindChild("SlotButtons")->children()) formations.push_back(b);
    for (engine::GameObject* b : formations) L::Size(b, {90, 50});
    L::Row(formations, {10, 15}, 100);
    L::Place(go->FindChild("Close"), {320, 15}, {60, 50});
    L::Place(go->FindChild("BattlePower"), {-200, -345}, {300, 30});
    L::Place(go->FindChild("AutoPosition"), {-280, -410}, {150, 56});
    L::Place(go->FindChild("Apply"), {-110, -410}, {150, 56});
    const P::List& list = go->FindChild("HeroList")->GetComponent<TeamManagementHeroList>()->list;
    // The region is a centre and a size: its top edge is -235 + 215 = -20. The first row, centred
    // at -70 in a cell 95 high, starts at -22.5, just inside it.
    list.panel->baseClipRegion = {185, -235, 350, 430};
    list.grid->cellWidth = 350;
    list.grid->cellHeight = 95;
    list.GridObject()->transform().SetLocalPosition({185, -70, 0});
}

}  // namespace

void RegisterTemplates() {
    TeamManagementItem::RegisterTemplate();
    RegisterWindow<AllHeroList>("AllHeroList");
    RegisterWindow<Training>("Training");
}

TeamManagementUI* Build(engine::GameObject* uiRoot) {
    // The hero tab's own panel object when there is a tab, so that the tab shows and hides this panel.
    HeroUI* tab = HeroUI::Current();
    // uiRoot is used only when there is no tab. HeroUI::MakeMissingParts creates the tab's object
    // empty and inactive, which is why it is switched on before components are added.
    engine::GameObject* go = tab && tab->teamManagementUI ? tab->teamManagementUI.get() : P::Object(uiRoot, "TeamManagementUI");
    go->SetActive(true);  // its parts wake as they are added
    auto* panel = go->AddComponent<TeamManagementUI>();
    panel->title = P::Label(go, "Title");
    panel->battlePower = P::Label(go, "BattlePower");
    // The index ties handler, button, frame and label together: 0 is the normal team, 1 the island
    // team, the same numbers HeroUI passes to the panel as a team type.
    void (TeamManagementUI::*typeTaps[2])() = {&TeamManagementUI::OnClick_TeamTypeNormal,
                                              &TeamManagementUI::OnClick_TeamTypeIsland};
    for (int i = 0; i < 2; ++i) {
        widgets::Button* b = P::Button(go, i == 0 ? "TeamTypeNormal" : "TeamTypeIsland", Tap(panel, typeTaps[i]));
        panel->teamTypeButton[i] = b;
        // The frame is the sprite on the button's own object, while the label is a child of it.
        panel->teamTypeFrame[i] = b->gameObject()->GetComponent<widgets::Sprite>();
        panel->teamTypeLabel[i] = P::Label(b->gameObject(), "Label");
    }
    engine::GameObject* slots = P::Object(go, "SlotButtons");
    panel->slotButtons = slots;
    void (TeamManagementUI::*formationTaps[3])() = {&TeamManagementUI::OnClick_FirstPosition,
                                                   &TeamManagementUI::OnClick_SecondPosition,
                                                   &TeamManagementUI::OnClick_ThirdPosition};
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 and the arrays from 0: i = 0 makes Formation1 with the first-position
        // handler. They sit under SlotButtons so that LayOut can line them up as one group.
        widgets::Button* b = P::Button(slots, "Formation" + std::to_string(i + 1), Tap(panel, formationTaps[i]));
        panel->positionButtons[i] = b;
        panel->positionFrames[i] = b->gameObject()->GetComponent<widgets::Sprite>();
    }
    widgets::Button* autoButton = P::Button(go, "AutoPosition", Tap(panel, &TeamManagementUI::OnClick_AutoPosition));
    panel->autoPosition = P::Label(autoButton->gameObject(), "Label");
    widgets::Button* apply = P::Button(go, "Apply", Tap(panel, &TeamManagementUI::OnClick_Apply));
    panel->applyFrame = apply->gameObject();
    panel->savePosition = P::Label(apply->gameObject(), "Label");
    P::Button(go, "Close", Tap(panel, &TeamManagementUI::OnClick_Close));
    BuildGrid(panel, go);

    engine::GameObject* listHolder = P::Object(go, "HeroList");
    auto* list = listHolder->AddComponent<TeamManagementHeroList>();
    list->list = P::MakeList(listHolder, "ScrollView", 1);
    panel->heroList = list;
    // Placed only after the grid and list exist, because LayOut uses what it finds by name without
    // checking that it is there.
    LayOut(go);
    go->SetActive(false);  // woken with its grid and list; the hero tab shows it
    return panel;
}

}  // namespace HeroTeamScene
