#include "scenes/GameScene.h"

#include <functional>
#include <vector>

#include "battle/GameManager.h"
#include "battle/StageTreasureBox.h"
#include "battle/UnitManager.h"
#include "battlemenu/BattleMenuScene.h"
#include "battlemenu/PvPUI.h"
#include "battlemenu/Raid.h"
#include "battlemenu/RaidBattleSelectHero.h"
#include "combat/BattleTemplates.h"
#include "combat/BoostScene.h"
#include "combat/BulletManager.h"
#include "core/ConfirmSelectServer.h"
#include "core/DeviceManager.h"
#include "core/DragScrollView.h"
#include "core/FPSDisplay.h"
#include "core/GPGSManager.h"
#include "core/LoadingManager.h"
#include "core/MainMenu.h"
#include "core/MainServerListItem.h"
#include "core/OnlineServicesManager.h"
#include "core/Prologue.h"
#include "core/ServerAccountItem.h"
#include "core/ServerAccountList.h"
#include "core/ServerTransfer.h"
#include "core/ServerTransferManager.h"
#include "core/StartManager.h"
#include "heroes/HeroWindowScene.h"
#include "quests/Archivement2.h"
#include "quests/DailyQuestAlramUI.h"
#include "guild/CompleteResearchUI.h"
#include "worldmapmodes/WorldMapIslandMessage.h"
#include "guild/GuildScene.h"
#include "social/MailBox.h"
#include "social/ReviewUI.h"
#include "social/chat/ChatManager.h"
#include "social/settings/SettingsScene.h"
#include "guild/GuildWindows.h"
#include "itemui/ItemUIScene.h"
#include "heroes/HeroUIScene.h"
#include "heroes/HeroTeamScene.h"
#include "quests/QuestScene.h"
#include "store/AttendanceReward.h"
#include "store/AttendanceUI.h"
#include "store/Banner.h"
#include "store/EventGift.h"
#include "store/GetEventGift.h"
#include "store/RandomAD.h"
#include "store/RandomADManager.h"
#include "store/StoreScene.h"
#include "core/TabControl.h"
#include "core/TabControlItem.h"
#include "core/WindowManager.h"
#include "engine/Camera.h"
#include "engine/Texture2D.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/GameUI.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Anchor.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/SpringPanel.h"
#include "widgets/Sprite.h"
#include "widgets/Texture.h"
#include "widgets/TouchBox.h"
#include "widgets/TypewriterEffect.h"
#include "worldmap/PotionBuffItem.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapNPCUpgrade.h"
#include "worldmapmodes/WorldMapDungeonScene.h"
#include "worldmap/WorldMapScroll.h"
#include "worldmap/WorldMapTownScene.h"
#include "worldmap/WorldMapUI.h"

namespace Scenes {

namespace {

using engine::GameObject;

GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, parent); }

widgets::Label* Label(GameObject* parent, const char* name) { return WindowAssets::MakeLabel(parent, name); }

// A button whose tap reaches the start screen.
widgets::Button* StartButton(GameObject* parent, const char* name, void (StartManager::*handler)()) {
    return WindowAssets::MakeButton(parent, name, [handler] { (StartManager::Instance()->*handler)(); });
}

// A tap handler that reaches `target` while it lives.
template <class T>
std::function<void()> Tap(T* target, void (T::*handler)()) {
    engine::Ref<T> self(target);
    return [self, handler] {
        if (T* t = self.get()) (t->*handler)();
    };
}

// A scrolling page of rows: a clipping panel with its spring and a vertical grid.
widgets::Grid* RowPage(GameObject* parent, const char* name, widgets::Panel** panelOut) {
    GameObject* page = Child(parent, name);
    auto* panel = page->AddComponent<widgets::Panel>();
    panel->clipping = widgets::Panel::Clipping::SoftClip;
    page->AddComponent<widgets::ScrollView>()->movement = widgets::ScrollView::Movement::Vertical;
    page->AddComponent<widgets::SpringPanel>()->SetEnabled(false);
    auto* grid = Child(page, "Grid")->AddComponent<widgets::Grid>();
    grid->arrangement = widgets::Grid::Arrangement::Horizontal;
    grid->maxPerLine = 1;
    grid->cellHeight = 60;
    if (panelOut) *panelOut = panel;
    return grid;
}

GameObject* MainServerRow(GameObject* parent, const char* name) {
    GameObject* go = Child(parent, name);
    go->AddComponent<widgets::Sprite>()->SetDimensions(600, 56);
    go->AddComponent<widgets::TouchBox>();
    auto* row = go->AddComponent<MainServerListItem>();
    go->AddComponent<widgets::Button>()->onClick.push_back(Tap(row, &MainServerListItem::OnClick_Select));
    row->title = Label(go, "Title");
    GameObject* mark = Child(go, "New");
    mark->SetActive(false);
    row->newServer = mark;
    widgets::Button* eventHelp = WindowAssets::MakeButton(go, "EventHelp", Tap(row, &MainServerListItem::OnClick_EventHelp));
    widgets::Button* newHelp = WindowAssets::MakeButton(mark, "Help", Tap(row, &MainServerListItem::OnClick_NewServerHelp));
    // The help buttons at the row's ends, so the row's own middle stays free for its select.
    widgets::Layout::Place(eventHelp->gameObject(), {260, 0}, {64, 48});
    widgets::Layout::Place(mark, {-260, 0});
    widgets::Layout::Size(newHelp->gameObject(), {64, 48});
    return go;
}

void BuildMainServerList(StartManager* start, GameObject* main) {
    GameObject* list = Child(main, "MainServerList");
    start->mainServerListContainer = list;
    start->mainServerListTitleLabel = Label(list, "Title");
    start->mainServerListLastServerTitleLabel = Label(list, "LastServerTitle");
    start->mainServerListLastSelectedServerLabel = Label(list, "None");
    GameObject* last = MainServerRow(list, "LastServer");
    start->mainServerListLastSelectedServerItem = last->GetComponent<MainServerListItem>();
    // Title and the last server at the top, the tabs below them, the tab's page of rows under the tabs.
    widgets::Layout::Place(start->mainServerListTitleLabel->gameObject(), {0, 580});
    widgets::Layout::Place(start->mainServerListLastServerTitleLabel->gameObject(), {0, 520});
    widgets::Layout::Place(start->mainServerListLastSelectedServerLabel->gameObject(), {0, 460});
    widgets::Layout::Place(last, {0, 460});

    GameObject* tabs = Child(list, "Tabs");
    auto* strip = tabs->AddComponent<TabControl>();
    for (const char* name : {"NewTab", "OldTab"}) {
        GameObject* tab = Child(tabs, name);
        auto* item = tab->AddComponent<TabControlItem>();
        item->frame = tab->AddComponent<widgets::Sprite>();
        tab->AddComponent<widgets::TouchBox>();
        tab->AddComponent<widgets::Button>()->onClick.push_back(Tap(item, &TabControlItem::OnClick_Tab));
        item->label = Label(tab, "Label");
        strip->tabItems.emplace_back(item);
    }
    start->tabControl = strip;
    widgets::Layout::Place(tabs, {0, 370});
    for (size_t i = 0; i < strip->tabItems.size(); ++i)
        widgets::Layout::Place(strip->tabItems[i]->gameObject(), {i == 0 ? -150.0f : 150.0f, 0}, {280, 70});

    GameObject* pages[2] = {Child(list, "NewServer"), Child(list, "OldServer")};
    start->newServerContainer = pages[0];
    start->oldServerContainer = pages[1];
    for (int i = 0; i < 2; ++i) {
        widgets::Panel* panel = nullptr;
        start->mainServerListGrid[i] = RowPage(pages[i], "ScrollView", &panel);
        start->mainServerListPanel[i] = panel;
        // Thirteen rows in view below the tabs, from 280 down to -520 on the screen. The list's reset rests
        // the scroll view at 9.9 with the clip moved by -89.1, which the page's place and the region's
        // centre take back.
        widgets::Layout::Place(pages[i], {0, -9.9f});
        panel->baseClipRegion = {0, -30.9f, 640, 800};
        widgets::Layout::Place(start->mainServerListGrid[i]->gameObject(), {0, 250});
    }
}

void BuildAccountScreen(StartManager* start, GameObject* main) {
    GameObject* screen = Child(main, "SelectServer");
    start->selectServerContainer = screen;
    GameObject* prompt = Child(screen, "TouchToStart");
    Label(prompt, "Label")->SetText("Touch to Start");
    start->selectServerTouchToStartContainer = prompt;

    GameObject* current = Child(screen, "CurrentServer");
    start->currentServerContainer = current;
    start->selectServerBeginnerServerItem = Child(current, "ServerItem");
    start->serverListSelectServerLabel = Label(current, "Account");
    widgets::Button* selectButton = StartButton(current, "SelectButton", &StartManager::OnClick_SelectServer);

    GameObject* back = Child(screen, "Back");
    widgets::Button* backButton = StartButton(back, "Button", &StartManager::OnClick_BackToSelectMainServer);
    start->backContainer = back;
    // The current server low on the screen, the back button at the top left: the middle of the screen is
    // left to the screen-wide touch to start. The current edition puts the box itself at (-36.02, 0)
    // when it wakes, so its parts sit low from there in both editions.
    widgets::Layout::Place(prompt, {0, -480});
    widgets::Layout::Place(current, {-36.02f, 0});
    widgets::Layout::Place(start->selectServerBeginnerServerItem.get(), {36, -240});
    widgets::Layout::Place(start->serverListSelectServerLabel->gameObject(), {36, -320});
    widgets::Layout::Place(selectButton->gameObject(), {36, -320}, {360, 90});
    widgets::Layout::Place(back, {-290, 570});
    widgets::Layout::Size(backButton->gameObject(), {100, 80});

    GameObject* panel = Child(screen, "ServerList");
    start->serverListContainer = panel;
    widgets::Button* close = StartButton(panel, "Close", &StartManager::OnClick_HideServerList);
    start->serverListDesc = Label(panel, "Desc");
    auto* grid = Child(panel, "Lists")->AddComponent<widgets::Grid>();
    start->selectServerAccountListGrid = grid;
    // The two servers side by side, each tab over its own account list; the close at the top right.
    widgets::Layout::Place(close->gameObject(), {300, 570}, {80, 80});
    widgets::Layout::Place(start->serverListDesc->gameObject(), {0, 480});
    widgets::Layout::Place(grid->gameObject(), {-170, 390});
    grid->cellWidth = 340;
    grid->cellHeight = 80;
    void (StartManager::*select[2])() = {&StartManager::OnClick_SelectServer1, &StartManager::OnClick_SelectServer2};
    for (int i = 0; i < 2; ++i) {
        GameObject* box = Child(grid->gameObject(), i == 0 ? "Server0" : "Server1");
        start->selectServerAccountContainer[i] = box;
        start->serverListTitle[i] = Label(box, "Title");
        widgets::Layout::Size(StartButton(box, "Tab", select[i])->gameObject(), {320, 70});
        GameObject* listObject = Child(box, "AccountList");
        auto* accounts = listObject->AddComponent<ServerAccountList>();
        accounts->server = i;
        accounts->frame = Child(listObject, "Frame")->AddComponent<widgets::Sprite>();
        widgets::Panel* rows = nullptr;
        accounts->grid = RowPage(listObject, "ScrollView", &rows);
        accounts->scrollView = rows->gameObject()->GetComponent<widgets::ScrollView>();
        // Nine rows in view under the tab, clear of the current server's select button.
        widgets::Layout::Place(listObject, {0, -330});
        rows->baseClipRegion = {0, 0, 320, 560};
        widgets::Layout::Place(accounts->grid->gameObject(), {0, 250});
        start->selectServerAccountList[i] = accounts;
    }
}

// The battle-menu dungeons' and the floor dungeons' pictures, and the floor dungeons' counters (a box with
// its amount label each, hidden until a run shows it).
void BuildDungeonScene(GameManager* game, GameObject* uiRoot) {
    constexpr int kWidth = 1280, kHeight = 720;
    for (int i = 1; i <= 3; ++i) engine::Texture2D::Register("BG/dungeonbg" + std::to_string(i), kWidth, kHeight);
    for (int i = 1; i <= GameManager::TOTAL_INFINITY_DUNGEON_BG_COUNT; ++i)
        engine::Texture2D::Register("BG/infinitydungeonbg" + std::to_string(i), kWidth, kHeight);
    for (int i = 1; i <= GameManager::TOTAL_BASEMENT_DUNGEON_BG_COUNT; ++i)
        engine::Texture2D::Register("BG/mine" + std::to_string(i), kWidth, kHeight);
    auto counter = [uiRoot](const char* name, engine::Ref<GameObject>& box, engine::Ref<widgets::Label>& amount) {
        GameObject* go = Child(uiRoot, name);
        go->SetActive(false);
        box = go;
        amount = Label(go, "Amount");
    };
    counter("InfinityDungeonReward", game->infinityDungeonReward, game->infinityDungeonRewardAmount);
    counter("MaterialDungeonReward", game->materialDungeonReward, game->materialDungeonRewardAmount);
    counter("BasementDungeonReward", game->basementDungeonReward, game->basementDungeonRewardAmount);
    // The basement opponent's name and portrait show with the basement's counter, at the battle view's top
    // left below the top menu.
    GameObject* basement = game->basementDungeonReward.get();
    widgets::Layout::Place(basement, {-250, 380});
    game->basementOpponentNickname = Label(basement, "BasementOpponentNickname");
    widgets::Layout::Place(game->basementOpponentNickname->gameObject(), {60, 0});
    widgets::Button* portrait =
        WindowAssets::MakeButton(basement, "BasementOpponentPortrait", Tap(game, &GameManager::OnClick_BasementOpponentInfo));
    widgets::Layout::Place(portrait->gameObject(), {-60, 0}, {90, 90});
}

// The main menu on the main screen's bottom bar, under the UI root, made before the tab views register
// with it.
void BuildMainMenu(GameObject* uiRoot) { Child(uiRoot->Find("Main/BottomUI"), "MainMenu")->AddComponent<MainMenu>(); }

// The main menu's tab buttons, each with its picture (the guide arrow's target), caption and new badge: one
// row along the bottom edge, below the content frame.
void BuildMainMenuButtons() {
    constexpr float kTabWidth = 102, kTabHeight = 110;
    MainMenu* menu = MainMenu::Instance();
    GameObject* row = Child(menu->gameObject(), "Buttons");
    std::vector<GameObject*> tabs;
    void (MainMenu::*handlers[MainMenu::COUNT])() = {&MainMenu::OnClick_WorldMap, &MainMenu::OnClick_Hero,
                                                      &MainMenu::OnClick_Quest,    &MainMenu::OnClick_Inventory,
                                                      &MainMenu::OnClick_Artifact, &MainMenu::OnClick_PvP,
                                                      &MainMenu::OnClick_Store};
    for (int i = 0; i < MainMenu::COUNT; ++i) {
        widgets::Button* button = WindowAssets::MakeButton(row, std::string(codec::EnumName(static_cast<eMainManu>(i))), Tap(menu, handlers[i]));
        widgets::Layout::Size(button->gameObject(), {kTabWidth - 2, kTabHeight});
        tabs.push_back(button->gameObject());
        menu->menuButton[i] = button;
        menu->menuButtonSprite[i] = button->gameObject()->GetComponent<widgets::Sprite>();
        menu->menuButtonLabel[i] = Label(button->gameObject(), "Label");
        GameObject* badge = Child(button->gameObject(), "New");
        badge->SetActive(false);
        menu->newIcon[i] = badge;
    }
    widgets::Layout::Row(tabs, {-3 * kTabWidth, kTabHeight / 2}, kTabWidth);
}

// The side notices of the top menu two to a line at the screen's right edge, over the battle view below the
// top menu's band (the top menu stands at the screen's top edge).
void PlaceSideNotices(GameObject* topMenu) {
    std::vector<GameObject*> column;
    for (const char* name : {"DailyQuestAlramUI", "ReviewUI", "AttendanceUI", "CompleteResearchUI", "WorldMapIslandMessage",
                             "RandomADManager", "EventGift"})
        if (GameObject* go = topMenu->FindChild(name)) column.push_back(go);
    widgets::Layout::Cells(column, {200, -250}, {100, 100}, 2);
}

}  // namespace

StageTreasureBox* BuildStageTreasureBox(GameObject* parent) {
    StageTreasureBox::RegisterTemplate();
    GameObject* holder = Child(parent, "StageTreasureBox");
    auto* box = holder->AddComponent<StageTreasureBox>();
    GameObject* chest = Child(holder, "Chest");
    box->sprite = chest->AddComponent<widgets::Sprite>();
    chest->transform().SetLocalPosition({1.2f, 1.5f, 0});
    chest->SetActive(false);
    box->effectContainer = Child(holder, "Effects");
    return box;
}

void BuildBattleBackground(GameManager* game, GameObject* parent) {
    // The pictures of the three sets, as the scene's resources hold them.
    constexpr int kWidth = 1280, kHeight = 720;
    for (int i = 1; i <= 7; ++i) engine::Texture2D::Register("BG/bg" + std::to_string(i), kWidth, kHeight);
    for (int i = 1; i <= 7; ++i) engine::Texture2D::Register("BG/w" + std::to_string(i), kWidth, kHeight);
    for (int i = 1; i <= 5; ++i) engine::Texture2D::Register("BG/hellfire" + std::to_string(i), kWidth, kHeight);

    GameObject* strip = Child(parent, "BG");
    game->bg = strip;
    engine::Texture2D::Register("BG/r1", kWidth, kHeight);  // the raid's own picture
    Raid::Instance()->normalBGContainer = strip;  // the raid shows its own background in its place
    auto picture = [strip](const char* name) {
        auto* t = Child(strip, name)->AddComponent<widgets::Texture>();
        t->SetDimensions(kWidth, kHeight);
        return t;
    };
    game->bgLeft = picture("Left");
    game->bgCurrent = picture("Current");
    game->bgRight = picture("Right");
    GameObject* env = Child(parent, "Env");
    auto decorations = [env](const char* theme, int count, std::vector<engine::Ref<GameObject>>& list) {
        for (int i = 0; i < count; ++i) {
            GameObject* go = Child(env, theme);
            go->SetActive(false);
            list.emplace_back(go);
        }
    };
    decorations("Forest", 3, game->envForestList);
    decorations("Desert", 2, game->envDesertList);
    decorations("Swamp", 2, game->envSwampList);
    decorations("Winter", 3, game->envWinterList);
    decorations("RockArea", 2, game->envRockAreaList);
    decorations("Island", 2, game->envIslandList);

    GameObject* uiRoot = UIManager::Instance()->uiRoot ? UIManager::Instance()->uiRoot->gameObject() : parent;
    game->stage = Label(uiRoot, "Stage");
    GameObject* left = Child(uiRoot, "LeftMainContent");
    game->leftMainContent = left;
    // The battle info panel stands beside the stage panel: a mode shows one or the other.
    GameObject* buffs = Child(uiRoot, "PvPBuff");
    buffs->SetActive(false);
    game->leftPvPBuffContent = buffs;
    game->potionBuffGrid = Child(uiRoot, "PotionBuff")->AddComponent<widgets::Grid>();
    BuildDungeonScene(game, uiRoot);
    auto* grid = buffs->AddComponent<widgets::Grid>();
    game->leftBuffGrid = grid;
    // Each entry is a button that explains its value in a box.
    const std::pair<const char*, void (GameManager::*)()> entries[] = {
        {"PvPStamina", &GameManager::OnClick_PvPStaminaBuff},
        {"GuildResearchRankPenalty", &GameManager::OnClick_PvPAllyDebuff},
        {"AliveAllyCountPenalty", &GameManager::OnClick_PvPAllyDebuff2},
        {"EnemyHeroStatBuff", &GameManager::OnClick_EnemyHeroBuff},
    };
    grid->cellWidth = 160;
    grid->cellHeight = 50;
    for (const auto& [name, handler] : entries) {
        GameObject* entry = WindowAssets::MakeButton(grid->gameObject(), name, Tap(game, handler))->gameObject();
        entry->GetComponent<widgets::Sprite>()->SetDimensions(150, 44);
        entry->SetActive(false);
        game->leftPvPBuff.emplace_back(entry);
        game->leftPvPBuffLabel.emplace_back(Label(entry, "Label"));
    }
}

void RegisterGameTemplates() {
    GameUI::RegisterTemplates();
    ItemUIScene::RegisterTemplates();
    HeroUIScene::RegisterTemplates();
    HeroWindowScene::RegisterTemplates();  // the hero windows
    HeroTeamScene::RegisterTemplates();  // the encyclopedia, the team panel's rows, training
    ConfirmSelectServer::RegisterTemplate();
    ServerTransfer::RegisterTemplate();
    BattleTemplates::RegisterTemplates();
    PotionBuffItem::RegisterTemplate();
    RaidBattleSelectHero::RegisterTemplate();
    WorldMapNPCUpgrade::RegisterTemplate();
    WorldMapDungeonScene::RegisterTemplates();  // the world-map dungeon windows and the potion picker
    WorldMapScroll::RegisterTemplate();
    WorldMapTownScene::RegisterTemplates();  // the towns' mine windows, alchemist camp and storage
    BoostScene::RegisterTemplates();
    QuestScene::RegisterTemplates();  // the quest rows, the mission window and its rows
    MailBox::RegisterTemplate();       // the mail box window
    AttendanceReward::RegisterTemplate();  // the attendance popup
    Banner::RegisterTemplate();            // the sale banner
    RandomAD::RegisterTemplate();          // the ad bubble's offer
    GetEventGift::RegisterTemplate();      // the event gift window
    StoreScene::RegisterTemplates();   // the store rows, the purchase confirmation, the market and box windows
    ChatManager::RegisterTemplates();  // the chat rows, language buttons and the block list window
    SettingsScene::RegisterTemplates();  // the settings menu and its windows
    GuildWindows::RegisterTemplates();  // guild creation, the guild list and search
    Archivement2::RegisterTemplate();  // the achievement window with the daily quest panel
    BattleMenuScene::RegisterTemplates();  // rankings, logs, rewards and the profile
    GuildScene::RegisterTemplates();       // the guild management window, its rows and the research rows
    engine::Templates::Register("Prefabs/UI/NewMainServerListItem",
                                [](GameObject* parent) { return MainServerRow(parent, "NewMainServerListItem"); });
    engine::Templates::Register("Prefabs/UI/MainServerListItem",
                                [](GameObject* parent) { return MainServerRow(parent, "MainServerListItem"); });
    engine::Templates::Register("Prefabs/UI/ServerAccountItem", [](GameObject* parent) {
        GameObject* go = Child(parent, "ServerAccountItem");
        go->AddComponent<widgets::Sprite>()->SetDimensions(300, 56);
        go->AddComponent<widgets::TouchBox>();
        auto* row = go->AddComponent<ServerAccountItem>();
        go->AddComponent<widgets::Button>()->onClick.push_back(Tap(row, &ServerAccountItem::OnClick_Select));
        row->label = Label(go, "Label");
        row->dragScroll = go->AddComponent<DragScrollView>();
        return go;
    });
}

GameObject* BuildStartScreen(GameObject* uiRoot) {
    GameObject* holder = Child(uiRoot, "StartManager");
    holder->SetActive(false);  // references first, then its Awake
    auto* start = holder->AddComponent<StartManager>();
    GameObject* main = Child(holder, "Main");
    start->main = main;
    for (int i = 0; i < 2; ++i) {
        GameObject* t = Child(main, i == 0 ? "Title" : "TitleNew");
        start->titleContainer[i] = t;
        start->title.emplace_back(t);
    }
    start->version = Label(main, "Version");

    // The screen-wide touch to start.
    GameObject* touch = Child(main, "Touch");
    auto* box = touch->AddComponent<widgets::TouchBox>();
    box->size = {720, 1280, 1};
    touch->AddComponent<widgets::Button>()->onClick.push_back([] { StartManager::Instance()->OnClick_TouchToStart(); });
    start->collider = box;

    GameObject* loading = Child(main, "Loading");
    start->loadingContainer = loading;
    auto* bar = Child(loading, "Bar")->AddComponent<widgets::Sprite>();
    bar->type = widgets::Sprite::Type::Filled;
    start->loadingProgress = bar;
    start->loadingProgressPercentage = Label(loading, "Percentage");
    start->loadingStatusLabel = Label(main, "Status");

    BuildMainServerList(start, main);
    BuildAccountScreen(start, main);
    UIManager::Instance()->startUIForChangeFont.emplace_back(main);
    holder->SetActive(true);
    return holder;
}

void BuildGame() {
    RegisterGameTemplates();
    GameObject* uiRoot = GameUI::Build();
    BuildMainMenu(uiRoot);
    ItemUIScene::Build(uiRoot);
    HeroUIScene::Build(uiRoot);  // the hero tab with its skill bar
    HeroWindowScene::Build(uiRoot);  // the hero info view (in the tab's panel) and the hero equipment window
    HeroTeamScene::Build(uiRoot);  // the hero tab's team management panel
    WorldMapUI::Create(uiRoot);  // the world-map tab, the road to the kingdom storage
    WorldMap::Instance()->UseInterfaceCamera(UIManager::Instance()->uiCamera.get());  // the map under that tab
    PvPUI::Create(uiRoot);       // the battle tab
    BoostScene::Build(uiRoot);   // the boost bar over the battle
    BuildMainMenuButtons();
    Raid::Instance()->normalUIContainer = MainMenu::Instance()->gameObject();  // hidden while a raid runs
    QuestScene::Build(uiRoot);   // the quest tab, the mission bar, the guide arrow and dialogue
    StoreScene::Build(uiRoot);   // the store tab
    // Over the battle view, above the tabs' lists: the boost icons and the mission bar.
    widgets::Layout::Place(uiRoot->FindChild("BuffManager"), {-300, 170});
    widgets::Layout::Place(uiRoot->FindChild("MissionManager"), {-170, 90});
    widgets::Anchor* topMenu = UIManager::Instance()->uiTopMenu.get();
    DailyQuestAlramUI::Build(topMenu ? topMenu->gameObject() : uiRoot);  // the daily quest's side notice
    ReviewUI::Build(topMenu ? topMenu->gameObject() : uiRoot);           // the review prompt
    AttendanceUI::Build(topMenu ? topMenu->gameObject() : uiRoot);       // the attendance side notice
    CompleteResearchUI::Build(topMenu ? topMenu->gameObject() : uiRoot);  // the guild research's side notice
    WorldMapIslandMessage::Build(topMenu ? topMenu->gameObject() : uiRoot);  // the island loss notice
    RandomADManager::Build(topMenu ? topMenu->gameObject() : uiRoot);    // the hourly ad bubble
    EventGift::Build(topMenu ? topMenu->gameObject() : uiRoot);          // the event gift button
    PlaceSideNotices(topMenu ? topMenu->gameObject() : uiRoot);

    // The spinner for waits on the server: no UI camera takes touches while it shows.
    GameObject* spinnerHolder = Child(uiRoot, "LoadingManager");
    auto* spinner = spinnerHolder->AddComponent<LoadingManager>();
    GameObject* spinnerObject = Child(spinnerHolder, "Loading");
    spinnerObject->SetActive(false);
    spinner->loading = spinnerObject;
    spinner->uiCameras.emplace_back(UIManager::Instance()->uiCamera.get());

    BuildStartScreen(uiRoot);

    // The prologue's dialog layer.
    GameObject* prologueHolder = Child(uiRoot, "Prologue");
    auto* prologue = prologueHolder->AddComponent<Prologue>();
    GameObject* layer = Child(prologueHolder, "Main");
    prologue->main = layer;
    GameObject* dialog = Child(layer, "Dialog");
    prologue->dialog = dialog;
    prologue->frame = dialog->AddComponent<widgets::Sprite>();
    dialog->AddComponent<widgets::TouchBox>();
    dialog->AddComponent<widgets::Button>()->onClick.push_back([] { Prologue::Instance()->OnClick_Dialog(); });
    widgets::Label* line = Label(dialog, "Text");
    prologue->text = line;
    prologue->typeEffect = line->gameObject()->AddComponent<widgets::TypewriterEffect>();

    // The main screen's server-transfer badge: hidden until the driver's start-up shows it on a merged server.
    GameObject* transferHolder = Child(uiRoot, "ServerTransferManager");
    auto* transfer = transferHolder->AddComponent<ServerTransferManager>();
    GameObject* badge = Child(transferHolder, "Badge");
    badge->SetActive(false);
    transfer->container = badge;
    transfer->label = Label(badge, "Time");
    WindowAssets::MakeButton(badge, "Button", [] { ServerTransferManager::Instance()->OnClick_ServerTransfer(); });

    // The device layer with its frame-rate read-out, the platform services, and the game driver last:
    // its start begins the start-up.
    GameObject* device = GameObject::Create("DeviceManager");
    auto* deviceManager = device->AddComponent<DeviceManager>();
    GameObject* fpsObject = Child(device, "FPS");
    deviceManager->fps = fpsObject->AddComponent<FPSDisplay>();
    fpsObject->SetActive(false);
    // Tells the lists fitted to the screen when its size or safe area changes.
    GameObject::Create("WindowManager")->AddComponent<WindowManager>();
    GameObject::Create("GPGSManager")->AddComponent<GPGSManager>();
    GameObject::Create("OnlineServicesManager")->AddComponent<OnlineServicesManager>();

    // The battle field's roster and projectile layer.
    GameObject::Create("UnitManager")->AddComponent<UnitManager>();
    GameObject::Create("BulletManager")->AddComponent<BulletManager>();

    GameObject* driver = GameObject::Create("GameManager");
    auto* game = driver->AddComponent<GameManager>();
    game->placedInScene = true;
    game->initObject = Child(driver, "InitObject");
    GameObject* cameras = Child(driver, "MainCamera");
    game->mainCameraContainer = cameras;
    for (const char* name : {"Camera", "Camera2"}) game->mainCamera.emplace_back(Child(cameras, name)->AddComponent<engine::Camera>());
    // The UI's view of the battle cameras: a tap on the chest and the hand over it go through them.
    for (size_t i = 0; i < 2; ++i) UIManager::Instance()->mainCamera[i] = game->mainCamera[i].get();
    game->uiCamera = UIManager::Instance()->uiCamera.get();
    GameObject* field = Child(driver, "BattleField");
    game->battleField = field;
    game->title = StartManager::Instance()->titleContainer[0];
    game->stageTreasureBox = BuildStageTreasureBox(field);
    BuildBattleBackground(game, driver);
}

}  // namespace Scenes
