/*
 * Builds the quest and mission interface in code: four holders under the UI root, each carrying
 * its component, whose child widgets are created here and assigned to its fields. A holder is
 * switched off before its component is added and on again at the end, so the component wakes with
 * its references filled. The visible part is a child that starts switched off. Touches reach the
 * components through lambdas that hold a Ref and do nothing when it is empty. The rows and the
 * mission window come from templates, which RegisterTemplates supplies.
 */
#include "quests/QuestScene.h"

#include "core/MainMenu.h"
#include "core/UtilScene.h"
#include "core/eLayerType.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "quests/GuideManager.h"
#include "quests/Mission.h"
#include "quests/MissionItem.h"
#include "quests/MissionManager.h"
#include "quests/QuestItem.h"
#include "quests/QuestUI.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/TypewriterEffect.h"

namespace P = ItemWindowParts;

namespace QuestScene {

namespace {

using engine::GameObject;

// The automation panel: its frame holds the silver button first, then the jewel one.
void BuildQuestTab(GameObject* uiRoot) {
    GameObject* holder = GameObject::Create("QuestUI", uiRoot);
    holder->SetActive(false);  // references first, then its Awake
    auto* tab = holder->AddComponent<QuestUI>();
    engine::Ref<QuestUI> self(tab);
    GameObject* main = P::Object(holder, "Main");
    tab->main = main;
    GameObject* autoPanel = P::Object(main, "AutoQuest");
    tab->questIcon = P::Sprite(autoPanel, "Icon");
    tab->questTitle = P::Label(autoPanel, "Title");
    tab->questInfo = P::Label(autoPanel, "Info");
    tab->activeFrame = P::Sprite(autoPanel, "ActiveFrame");
    GameObject* frame = tab->activeFrame->gameObject();
    widgets::Button* silver = P::Button(frame, "ButtonSilver", [self] {
        if (QuestUI* t = self.get()) t->OnClick_AutoQuestGold();
    });
    widgets::Button* jewel = P::Button(frame, "ButtonJewel", [self] {
        if (QuestUI* t = self.get()) t->OnClick_AutoQuestJewel();
    });
    // Index 0 is jewels and 1 is silver, the order in which QuestUI fills the prices and enables
    // the buttons, although the silver button is created first. Both arrays get the same two
    // widgets: QuestUI uses assetButton for what can be paid and button to switch both off when
    // nothing is left.
    widgets::Button* buttons[2] = {jewel, silver};
    for (int i = 0; i < 2; ++i) {
        tab->assetButton[i] = buttons[i];
        tab->button[i] = buttons[i];
        tab->assetLabel[i] = P::Label(buttons[i]->gameObject(), "Label");
        tab->assetAmount[i] = P::Label(buttons[i]->gameObject(), "Amount");
    }
    tab->panel = P::MakeList(main, "QuestList", 1);
    // The automation panel across the top 90 of the tab's part of the content frame (y 45 down to -460),
    // its two buttons at the right; the rows in 700 x 130 cells in the view below it.
    namespace L = widgets::Layout;
    L::Place(autoPanel, {0, 0});
    L::Place(tab->questIcon->gameObject(), {-310, 0}, {70, 70});
    L::Place(tab->questTitle->gameObject(), {-150, 18}, {230, 34});
    L::Place(tab->questInfo->gameObject(), {-150, -18}, {230, 30});
    L::Place(frame, {0, 0}, {720, 90});
    L::Place(silver->gameObject(), {130, 0}, {150, 76});
    L::Place(jewel->gameObject(), {285, 0}, {140, 76});
    // The clip is centred at y -255 and 410 high, so it runs from -50 to -460, 5 below the
    // automation panel's lower edge at -45. The grid's origin is half a 130 cell under the clip's
    // top: -50 - 65 = -115.
    tab->panel.panel->baseClipRegion = {0, -255, 720, 410};
    tab->panel.grid->cellWidth = 700;
    tab->panel.grid->cellHeight = 130;
    L::Place(tab->panel.GridObject(), {0, -115});
    // Only main goes off; the holder comes back on below, so QuestUI can wake and build its rows
    // before the tab is first shown.
    main->SetActive(false);
    Util::ForceSetLayer(&holder->transform(), eLayerType::UI);
    holder->SetActive(true);
    MainMenu::Instance()->menuContent[static_cast<int>(eMainManu::Quest)] = holder;
}

void BuildMissionBar(GameObject* uiRoot) {
    GameObject* holder = GameObject::Create("MissionManager", uiRoot);
    holder->SetActive(false);
    auto* bar = holder->AddComponent<MissionManager>();
    engine::Ref<MissionManager> self(bar);
    bar->curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    GameObject* main = P::Object(holder, "Main");
    bar->main = main;
    GameObject* content = P::Object(main, "Content");
    bar->contentContainer = content;
    widgets::Button* touch = P::Button(content, "Frame", [self] {
        if (MissionManager* m = self.get()) m->OnClick_Item();
    });
    bar->frame = touch->gameObject()->GetComponent<widgets::Sprite>();
    bar->icon = P::Sprite(content, "Icon");
    bar->title = P::Label(content, "Title");
    main->SetActive(false);
    Util::ForceSetLayer(&holder->transform(), eLayerType::UI);
    holder->SetActive(true);
}

void BuildArrow(GameObject* uiRoot) {
    GameObject* holder = GameObject::Create("SelectArrow", uiRoot);
    holder->SetActive(false);
    auto* arrow = holder->AddComponent<SelectArrow>();
    // The panel sits on the holder and not on the body: SelectArrow::Hide switches only the body
    // off, and Show sets this panel's depth and the layer, which is why no layer is set here.
    arrow->panel = holder->AddComponent<widgets::Panel>();
    arrow->curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    GameObject* body = P::Object(holder, "Arrow");
    arrow->arrow = body;
    arrow->icon = P::Sprite(body, "Icon")->gameObject();
    arrow->touch = P::Label(body, "Touch");
    // SelectArrow::Show takes this as the label's rest position while its stored one is still
    // about zero, so it has to be set before the first Show.
    arrow->touch->transform().SetLocalPosition({0, -40, 0});
    body->SetActive(false);
    holder->SetActive(true);
}

void BuildGuide(GameObject* uiRoot) {
    GameObject* holder = GameObject::Create("GuideManager", uiRoot);
    holder->SetActive(false);
    auto* guide = holder->AddComponent<GuideManager>();
    engine::Ref<GuideManager> self(guide);
    guide->curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    GameObject* main = P::Object(holder, "Main");
    guide->main = main;
    guide->shadow = P::Sprite(main, "Shadow")->gameObject();
    widgets::Button* dialog = P::Button(main, "Dialog", [self] {
        if (GuideManager* g = self.get()) g->OnClick_Guide();
    });
    widgets::Label* text = P::Label(dialog->gameObject(), "Text");
    guide->text = text;
    guide->typeEffect = text->gameObject()->AddComponent<widgets::TypewriterEffect>();
    guide->hand = P::Sprite(dialog->gameObject(), "Hand")->gameObject();
    guide->hand->SetActive(false);
    // The dimming over the whole screen; the dialogue, which takes the touch that pages on, at its foot.
    namespace L = widgets::Layout;
    L::Place(guide->shadow.get(), {0, 0}, {720, 1280});
    L::Place(dialog->gameObject(), {0, -420}, {680, 300});
    L::Place(text->gameObject(), {0, 20}, {620, 200});
    // Relative to the dialogue, its parent: with half sizes of 340 and 150, the 60 x 60 hand spans
    // x 250 to 310 and y -140 to -80, inside the lower right corner.
    L::Place(guide->hand.get(), {280, -110}, {60, 60});
    main->SetActive(false);
    holder->SetActive(true);
}

}  // namespace

// The row templates are registered on every call; the mission window only if no template has its
// name yet, so one already there is kept.
void RegisterTemplates() {
    QuestItem::RegisterTemplate();
    MissionItem::RegisterTemplate();
    if (!engine::Templates::Exists(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Mission"))
        Mission::RegisterTemplate();
}

void Build(GameObject* uiRoot) {
    BuildQuestTab(uiRoot);
    BuildMissionBar(uiRoot);
    BuildArrow(uiRoot);
    BuildGuide(uiRoot);
}

}  // namespace QuestScene
