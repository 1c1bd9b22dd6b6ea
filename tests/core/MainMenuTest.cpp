/*
 * Runs a MainMenu on a hand-built object tree and checks its tab switching, badges, captions and
 * guide arrow. The fixture gives each tab a recording view in place of real content, so a test
 * sees what the menu did by reading counters and object states. Tests either call the menu
 * directly or step the engine up to the frame where badges are checked. Much of the state lives in
 * statics and singletons, so the fixture puts it back to a known start around each test, and tests
 * set up the rest themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/GameManager.h"
#include "battlemenu/PvPUI.h"
#include "core/DeviceManager.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/UtilTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "heroes/HeroUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/SelectArrow.h"
#include "social/ChatManager.h"
#include "store/StoreUI.h"
#include "ui/UIManager.h"
#include "ui/iMenu.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

using engine::GameObject;

namespace {

// Records what the menu asks of a tab. The counters are not cleared within a test, so later
// expectations are running totals.
class TabView : public engine::Behaviour, public iMenu {
public:
    int shows = 0, hides = 0;
    // Starts true, so a false reading proves that Show(false) arrived, while a true one means
    // something only together with the show count.
    bool lastReload = true;
    void Show(bool reload) override {
        ++shows;
        lastReload = reload;
    }
    void Hide() override { ++hides; }
};

class MainMenuTest : public ::testing::Test {
protected:
    // Init comes last because it writes to the labels, badges and bottom background, which have to
    // be assigned by then.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the stand-in table's one language
        Locale::Init();
        // Static, so a value left by another test would carry over; the badge tests turn it on
        // themselves.
        GameManager::inited = false;
        SelectArrow::DoHide();
        DataManager::Instance()->Init();
        auto* go = GameObject::Create("MainMenu");
        menu = go->AddComponent<MainMenu>();
        // The loop index equals the numeric value of eMainManu, which is what the lookup helpers
        // below cast to. Index 2 is Quest and 6 is Store.
        for (int i = 0; i < MainMenu::COUNT; ++i) {
            auto* button = GameObject::Create("Button", go);
            menu->menuButtonSprite[i] = button->AddComponent<widgets::Sprite>();
            menu->menuButton[i] = button->AddComponent<widgets::Button>();
            menu->menuButtonLabel[i] = GameObject::Create("Label", button)->AddComponent<widgets::Label>();
            menu->newIcon[i] = GameObject::Create("New", button);
            auto* content = GameObject::Create("Content", go);
            views[i] = content->AddComponent<TabView>();
            menu->menuContent[i] = content;
        }
        menu->bottomBGContainer = GameObject::Create("BottomBG", go);
        HeroUI::main_ = GameObject::Create("HeroList");
        HeroUI::skillUI = GameObject::Create("HeroSkills");
        HeroUI::dpsUI = GameObject::Create("DamageMeter");
        // Starts closed, since an open meter changes what the back key does.
        HeroUI::dpsUI->SetActive(false);
        menu->Init();
    }
    void TearDown() override {
        GameManager::inited = false;
        // The singleton outlives the test, so its user data is dropped explicitly.
        DataManager::Instance()->userData.reset();
        engine::Engine::Reset();
    }
    static void SetTickets(eAssetType type, int64_t amount) {
        UserData* user = DataManager::Instance()->userData.get();
        // UpdateAsset takes a difference, not a total: going from 5 tickets to 0 passes -10, and
        // from 0 to 1 passes 2.
        user->UpdateAsset(type, (amount - user->GetAssetAmount(type)) * 2);  // stored doubled, no flag written
    }
    TabView* View(eMainManu m) { return views[static_cast<int>(m)]; }
    widgets::Button* Button(eMainManu m) { return menu->menuButton[static_cast<int>(m)].get(); }
    bool Badge(eMainManu m) { return menu->newIcon[static_cast<int>(m)]->activeSelf(); }
    // Runs until the frame number is the next multiple of 200.
    void RunToCheckFrame() {
        // Steps before testing, so a call made on a check frame moves on to the next one: from
        // frame 200 it runs to 400, not zero steps.
        do engine::Engine::Step();
        while (engine::Time::frameCount() % MainMenu::CHECK_FRAMES != 0);
    }

    MainMenu* menu = nullptr;
    TabView* views[MainMenu::COUNT] = {};
};

TEST_F(MainMenuTest, InitPreparesCaptionsBadgesAndButtons) {
    EXPECT_FALSE(menu->bottomBGContainer->activeSelf());
    EXPECT_EQ(menu->menuButtonLabel[0]->text(), "월드맵");
    EXPECT_EQ(menu->menuButtonLabel[6]->text(), "상점");
    EXPECT_EQ(menu->menuButtonLabel[6]->font, nullptr) << "a multibyte language keeps the caption font";
    // The font is assigned after the fixture's Init, so a second Init is needed for the captions
    // to pick it up along with the new language.
    UIManager::Instance()->trajanTextFont = widgets::Font::Get("Trajan");
    GameOption::SetOptionValue(eOptionType::GameLanguage, 5);  // German
    menu->Init();
    EXPECT_EQ(menu->menuButtonLabel[6]->font, widgets::Font::Get("Trajan"));
    EXPECT_EQ(menu->menuButtonLabel[6]->spacingX(), -2);
    for (int i = 0; i < MainMenu::COUNT; ++i) {
        EXPECT_FALSE(menu->newIcon[i]->activeSelf());
        EXPECT_TRUE(menu->menuButton[i]->isEnabled()) << "the prologue counts as seen";
    }
    EXPECT_EQ(menu->GetCurrentMenu(), eMainManu::Max);
    menu->ShowCurrentMenu();  // before any tab: nothing
    EXPECT_EQ(View(eMainManu::WorldMap)->shows, 0);
}

TEST_F(MainMenuTest, SwitchingHidesEveryViewShowsOneAndTintsItsButton) {
    // A queued back entry, an open chat and a raised badge are planted first, so that the checks
    // below can see each one cleared.
    DeviceManager::AddBackMenuQueue(eMainManu::Hero);
    ChatManager::SetShow(true, 1);
    menu->SetShowNew(eMainManu::Quest, true);
    menu->ShowMenu(eMainManu::Quest, true);
    // The tab being opened is hidden too, so its count is also 1.
    for (int i = 0; i < MainMenu::COUNT; ++i) EXPECT_EQ(views[i]->hides, 1);
    EXPECT_EQ(View(eMainManu::Quest)->shows, 1);
    EXPECT_TRUE(View(eMainManu::Quest)->lastReload);
    // The f suffix matters: 225 / 255 in integers would be 0.
    EXPECT_EQ(Button(eMainManu::Quest)->defaultColor, engine::Color(225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1));
    EXPECT_EQ(Button(eMainManu::Store)->defaultColor, engine::Color::white());
    EXPECT_FALSE(Badge(eMainManu::Quest)) << "showing a tab drops its badge";
    EXPECT_TRUE(DeviceManager::backMenuQueue.empty());
    EXPECT_FALSE(ChatManager::IsShow());
    EXPECT_FALSE(HeroUI::skillUI->activeSelf()) << "views outside the tabs are hidden";

    menu->OnClick_Quest();  // the current tab again: hidden and shown with reload false
    EXPECT_EQ(View(eMainManu::Quest)->shows, 2);
    EXPECT_EQ(View(eMainManu::Quest)->hides, 2);
    EXPECT_FALSE(View(eMainManu::Quest)->lastReload);
    menu->OnClick_Store();
    EXPECT_EQ(menu->GetCurrentMenu(), eMainManu::Store);
    EXPECT_EQ(Button(eMainManu::Quest)->defaultColor, engine::Color::white());
}

TEST_F(MainMenuTest, HeroTabAgainOnlyBringsBackItsSkillViewAndTheBackKeyClosesTheMeter) {
    menu->ShowMenu(eMainManu::Hero, false);
    // Baselines are taken because the arrow count is static and may not start at zero; only the
    // difference is compared.
    int shows = View(eMainManu::Hero)->shows;
    int arrows = HeroUI::questArrowCount;
    menu->OnClick_Hero();
    EXPECT_EQ(View(eMainManu::Hero)->shows, shows) << "the hero tab is not shown again";
    EXPECT_TRUE(HeroUI::skillUI->activeSelf());
    EXPECT_EQ(HeroUI::questArrowCount, arrows + 1);

    HeroUI::dpsUI->SetActive(true);
    menu->ShowMenuByBackKey(eMainManu::Hero, true);
    EXPECT_FALSE(HeroUI::dpsUI->activeSelf());
    // The single hide comes from the first ShowMenu. With the meter open, the back key is used up
    // by closing it and the tab stays as it was.
    EXPECT_EQ(View(eMainManu::Hero)->hides, 1) << "nothing else happens";
}

TEST_F(MainMenuTest, TicketBadgesRiseOnlyAfterTheTicketsRanOutAndCameBack) {
    GameManager::inited = true;
    SetTickets(eAssetType::PvPTicket, 5);
    // A missing key means the tickets have not run out, a stored 0 means they have, and -1 is
    // written once the badge has been raised.
    engine::Settings::DeleteKey("PTicket");
    RunToCheckFrame();
    EXPECT_FALSE(Badge(eMainManu::PvP)) << "never ran out: no badge however many tickets";

    engine::Settings::SetInt("PTicket", 0);
    engine::Settings::SetInt("DTicket", 0);
    SetTickets(eAssetType::DungeonTicket, 0);
    // One frame past a check frame, so the keys just written are not looked at yet.
    engine::Engine::Step();
    EXPECT_FALSE(Badge(eMainManu::PvP)) << "checked only on frames that are multiples of 200";
    RunToCheckFrame();
    EXPECT_TRUE(Badge(eMainManu::PvP));
    EXPECT_TRUE(PvPUI::Instance()->IsShowNew(ePvPMenu::PvP));
    EXPECT_FALSE(PvPUI::Instance()->IsShowNew(ePvPMenu::Dungeon)) << "no dungeon ticket yet";
    // The default of 5 differs from both expected values, so a missing key would fail here instead
    // of passing unnoticed.
    EXPECT_EQ(engine::Settings::GetInt("PTicket", 5), -1);
    EXPECT_EQ(engine::Settings::GetInt("DTicket", 5), 0);

    // Opening the tab also drops the badge raised above, so the one seen at the end must be a new
    // one.
    menu->ShowMenu(eMainManu::PvP, false);
    SetTickets(eAssetType::DungeonTicket, 1);
    RunToCheckFrame();
    EXPECT_EQ(engine::Settings::GetInt("DTicket", 5), 0) << "skipped while the battle menu is current";
    // The 0 kept in DTicket still marks the dungeon tickets as run out, so the first check after
    // leaving the tab raises the badge.
    menu->ShowMenu(eMainManu::Hero, false);
    RunToCheckFrame();
    EXPECT_TRUE(Badge(eMainManu::PvP));
    EXPECT_TRUE(PvPUI::Instance()->IsShowNew(ePvPMenu::Dungeon));
}

TEST_F(MainMenuTest, StoreBadgeFromTheFirstUsableFreeOfferWithItsAlarmOn) {
    GameManager::inited = true;
    StoreData& store = DataManager::Instance()->userData->storeData;
    auto* storeUI = GameObject::Create("StoreUI")->AddComponent<StoreUI>();
    storeUI->newIcon = GameObject::Create("New");
    storeUI->newIcon->SetActive(false);
    StoreInfo* coin = store.GetStoreInfo(eStoreItemID::FreeCoin);
    StoreInfo* speed = store.GetStoreInfo(eStoreItemID::FreeSpeed2X);
    coin->useTime = Util::Now();  // cooling down
    speed->useTime.clear();       // usable
    for (StoreInfo* offer : {coin, speed}) {
        auto* row = GameObject::Create("Row")->AddComponent<StoreItem>();
        row->item = offer;
        storeUI->freeStoreItem.emplace_back(row);
    }
    // The parts are joined without separators and must match the key the menu reads; otherwise the
    // alarm would count as on and the next check would raise a badge.
    std::string speedKey = std::to_string(DataManager::settedMainServer) + std::to_string(DataManager::server) +
                           DataManager::GetUserID() + "FreeSpeed2X";
    engine::Settings::SetInt(speedKey, 0);  // its alarm switched off
    RunToCheckFrame();
    EXPECT_FALSE(Badge(eMainManu::Store));

    // Now the coin offer is usable, and this test wrote no alarm key for it, so the badge rises
    // even though the other offer's alarm is still off.
    coin->useTime.clear();
    RunToCheckFrame();
    EXPECT_TRUE(Badge(eMainManu::Store));
    EXPECT_TRUE(storeUI->newIcon->activeSelf());
}

TEST_F(MainMenuTest, GuideArrowPointsAtTheButtonPicture) {
    menu->ShowArrow(eMainManu::Quest);
    EXPECT_TRUE(SelectArrow::IsShow());
    EXPECT_EQ(SelectArrow::Target(), menu->menuButtonSprite[2]->gameObject());
    EXPECT_EQ(SelectArrow::Depth(), 300);

    // The arrow is shared state, so it is hidden before each case that expects none to appear.
    SelectArrow::DoHide();
    GameManager::Instance()->currentGameType = eGameType::Dungeon;
    menu->ShowArrow(eMainManu::PvP);
    EXPECT_FALSE(SelectArrow::IsShow()) << "not at the battle menu while another mode runs";

    menu->ShowMenu(eMainManu::Hero, false);
    // The dungeon mode set above is still running, yet the second request succeeds, so that mode
    // blocks only the arrow at the battle menu.
    menu->ShowArrow(eMainManu::Store);
    EXPECT_FALSE(SelectArrow::IsShow()) << "the first request on the hero tab is skipped while its list shows";
    menu->ShowArrow(eMainManu::Store);
    EXPECT_TRUE(SelectArrow::IsShow());

    menu->SetEnable(false);
    EXPECT_FALSE(Button(eMainManu::Hero)->isEnabled());
    menu->SetOffset(-40);
    EXPECT_EQ(menu->transform().localPosition(), engine::Vector3(0, -40, 0));
}

}  // namespace
