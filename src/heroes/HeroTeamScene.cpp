#include "heroes/HeroTeamScene.h"

#include <string>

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

namespace P = ItemWindowParts;

namespace HeroTeamScene {

namespace {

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
        slot->Init(static_cast<eUnitPosition>(k + 1));
        grid->positionItem[k] = slot;
    }
    panel->position = grid;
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
    engine::GameObject* go = tab && tab->teamManagementUI ? tab->teamManagementUI.get() : P::Object(uiRoot, "TeamManagementUI");
    go->SetActive(true);  // its parts wake as they are added
    auto* panel = go->AddComponent<TeamManagementUI>();
    panel->title = P::Label(go, "Title");
    panel->battlePower = P::Label(go, "BattlePower");
    void (TeamManagementUI::*typeTaps[2])() = {&TeamManagementUI::OnClick_TeamTypeNormal,
                                              &TeamManagementUI::OnClick_TeamTypeIsland};
    for (int i = 0; i < 2; ++i) {
        widgets::Button* b = P::Button(go, i == 0 ? "TeamTypeNormal" : "TeamTypeIsland", Tap(panel, typeTaps[i]));
        panel->teamTypeButton[i] = b;
        panel->teamTypeFrame[i] = b->gameObject()->GetComponent<widgets::Sprite>();
        panel->teamTypeLabel[i] = P::Label(b->gameObject(), "Label");
    }
    engine::GameObject* slots = P::Object(go, "SlotButtons");
    panel->slotButtons = slots;
    void (TeamManagementUI::*formationTaps[3])() = {&TeamManagementUI::OnClick_FirstPosition,
                                                   &TeamManagementUI::OnClick_SecondPosition,
                                                   &TeamManagementUI::OnClick_ThirdPosition};
    for (int i = 0; i < 3; ++i) {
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
    go->SetActive(false);  // woken with its grid and list; the hero tab shows it
    return panel;
}

}  // namespace HeroTeamScene
