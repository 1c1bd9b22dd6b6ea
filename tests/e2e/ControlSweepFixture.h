#pragma once
// The sweep's fixture: every screen opened by its own opener on a loaded game, and every active, enabled
// control on it found by a touch at the middle of its box through the UI camera, as a finger would touch
// it: each touch must reach that same control, and every control that takes a touch must run something.
//
// A test holds a table of rows, one per screen. A control that is not reached yet is a named path in its
// row's `unreached` list: either the screen's design leaves it covered or off
// screen (say which), or its window is not
// laid out yet (the lists marked so, to be emptied screen by screen as windows are laid out). A listed
// control that is reached fails the sweep too, so a row is removed when its control is mended. A row of a
// list outside the list's view is first brought into it by a finger's swipe (ScrollToReach); a button
// whose handlers are all unset runs nothing, like one with none (the row's `idle` list names those known).
#include <algorithm>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/eStageMode.h"
#include "core/MainMenu.h"
#include "core/UtilReward.h"
#include "e2e/LaunchFixture.h"
#include "heroes/CharacterInventoryUI.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroUI.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "server/GuildRequests.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/TouchBox.h"
#include "widgets/TouchReceiver.h"
#include "worldmap/WorldMap.h"

namespace {

using engine::GameObject;

// A path with the places of same-named rows dropped ("Grid/Row[2]/Icon" reads "Grid/Row/Icon"): a listed
// control stands for that control in every row made from its template.
std::string AnyRow(std::string path) {
    for (size_t open; (open = path.find('[')) != std::string::npos;) {
        const size_t close = path.find(']', open);
        if (close == std::string::npos) break;
        path.erase(open, close - open + 1);
    }
    return path;
}
using widgets::eTouchOutcome;
using widgets::Finger;
using K = eMessageBoxType;

// Two mails in the box, one with a reward and one with all four reward widgets shown.
[[maybe_unused]] void SendMails() {
    UserData* user = DataManager::Instance()->userData.get();
    MailInfo one, four;
    one.title = "하나";
    one.assetList = {Util::MakeReward(eAssetType::Gold, 5)};
    four.title = "넷";
    for (eAssetType t : {eAssetType::Gold, eAssetType::Jewel, eAssetType::HonorPoint, eAssetType::Gold})
        four.assetList.push_back(Util::MakeReward(t, 7));
    user->AddMail(one, 7);
    user->AddMail(four, 3);
}

// Whether a touch on the object runs anything: a button with a handler that is set, another touch
// receiver, or (for a touch box that is no button) the scroll view around it, which a touch there drags.
bool HasHandler(GameObject* go) {
    bool button = false;
    for (auto& c : go->components()) {
        if (auto* b = dynamic_cast<widgets::Button*>(c.get())) {
            button = true;
            if (std::any_of(b->onClick.begin(), b->onClick.end(), [](const auto& fn) { return fn != nullptr; }))
                return true;
        } else if (dynamic_cast<widgets::TouchReceiver*>(c.get())) {
            return true;
        }
    }
    return !button && go->GetComponentInParent<widgets::ScrollView>();
}

// A row that its list has scrolled out of view: no finger reaches it until the list is scrolled.
bool ScrolledOut(GameObject* go) {
    const engine::Vector3 middle = go->GetComponent<widgets::TouchBox>()->bounds().center;
    for (GameObject* g = go; g; g = g->parent())
        if (auto* p = g->GetComponent<widgets::Panel>(); p && p->clipping != widgets::Panel::Clipping::None && !p->IsVisible(middle))
            return true;
    return false;
}

// Whether a touch reaches some row of the list now, for a finger to swipe it from.
bool RowInView(widgets::ScrollView* view) {
    const std::vector<GameObject*> reachable = Finger::Reachable();
    return std::any_of(reachable.begin(), reachable.end(), [view](GameObject* go) { return go->IsChildOf(view->gameObject()); });
}

// The active, enabled controls under `root` and outside `others` (screens swept in rows of their own), each once.
std::vector<GameObject*> ControlsUnder(GameObject* root, const std::vector<GameObject*>& others) {
    std::vector<GameObject*> out;
    for (widgets::TouchBox* box : root->GetComponentsInChildren<widgets::TouchBox>()) {
        GameObject* go = box->gameObject();
        if (!box->enabled() || std::find(out.begin(), out.end(), go) != out.end()) continue;
        if (std::any_of(others.begin(), others.end(), [go](GameObject* o) { return o && go->IsChildOf(o); })) continue;
        if (auto* b = go->GetComponent<widgets::Button>(); b && !b->isEnabled()) continue;
        out.push_back(go);
    }
    return out;
}


struct ScreenRow {
    const char* name;
    std::function<void()> open;               // the screen's own opener
    std::function<GameObject*()> root;        // the object whose controls are swept
    std::set<std::string> unreached;          // controls known not to be reached (see the file's head)
    std::function<std::vector<GameObject*>()> others = {};  // parts under `root` that rows of their own sweep
    std::set<std::string> idle = {};          // controls known to take a touch and run nothing (as `unreached`)
};

class ControlSweep : public LaunchFixture {
protected:
    static MainMenu* menu() { return MainMenu::Instance(); }
    static MessageBoxManager* stack() { return MessageBoxManager::Instance(); }

    // A main-menu tab, opened by touching its button.
    ScreenRow Tab(const char* name, eMainManu tab, std::set<std::string> unreached = {}) {
        return {name,
                [tab] { EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(tab)]->gameObject()), eTouchOutcome::Reached); },
                [tab] { return menu()->menuContent[static_cast<int>(tab)].get(); }, std::move(unreached)};
    }
    // A tab's own tab, opened by touching the main menu's button and then its control at `path`.
    ScreenRow SubTab(const char* name, eMainManu tab, std::string path, std::set<std::string> unreached = {}) {
        return Through(Tab(name, tab, std::move(unreached)), {std::move(path)});
    }
    // The row's screen opened by its opener and then by touching the controls at `paths` in turn.
    ScreenRow Through(ScreenRow row, std::vector<std::string> paths) {
        row.open = [this, open = row.open, paths] {
            open();
            for (const std::string& path : paths) {
                PlayUntil([] { return false; }, 0.3, 0.05);
                EXPECT_EQ(Finger::Tap(path), eTouchOutcome::Reached) << path;
            }
        };
        return row;
    }
    // A window opened by touching its control at `path` on a main-menu tab.
    ScreenRow FromTab(const char* name, eMainManu tab, std::string path, std::set<std::string> unreached = {}) {
        ScreenRow row = SubTab(name, tab, std::move(path), std::move(unreached));
        row.root = [] { return stack()->currentMessageBox.get(); };
        return row;
    }
    // A window, opened by the handler of the control that opens it.
    ScreenRow Window(const char* name, std::function<void()> open, std::set<std::string> unreached = {}) {
        return {name, std::move(open), [] { return stack()->currentMessageBox.get(); }, std::move(unreached)};
    }

    // A window of the stack reached from a main-menu tab through touches on the controls at `paths`, in turn.
    ScreenRow Touched(const char* name, eMainManu tab, std::initializer_list<const char*> paths,
                      std::set<std::string> unreached = {}) {
        std::vector<std::string> road(paths.begin(), paths.end());
        return {name,
                [this, tab, road] {
                    EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(tab)]->gameObject()), eTouchOutcome::Reached);
                    PlayUntil([] { return false; }, 0.3, 0.05);
                    for (const std::string& path : road) {
                        EXPECT_EQ(Finger::Tap(path), eTouchOutcome::Reached) << path;
                        PlayUntil([] { return false; }, 0.3, 0.05);
                    }
                },
                [] { return stack()->currentMessageBox.get(); }, std::move(unreached)};
    }

    // A window opened by touching its control in the settings menu.
    ScreenRow FromSettings(const char* name, const char* button, std::set<std::string> unreached = {}) {
        const std::string path = std::string("UI Root/MessageBoxManager/Setting/Body/Grid/") + button;
        return Window(name, [this, path] {
            EXPECT_EQ(Finger::Tap("UI Root/Main/TopMenu/SettingIcon"), eTouchOutcome::Reached);
            PlayUntil([] { return false; }, 0.3, 0.05);
            EXPECT_EQ(Finger::Tap(path), eTouchOutcome::Reached) << path;
        }, std::move(unreached));
    }
    // A window that the item detail card of the bag's sword opens by its button `button`.
    ScreenRow ItemWindow(const char* name, const char* button) {
        return {name,
                [this, button] {
                    EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(eMainManu::Inventory)]->gameObject()),
                              eTouchOutcome::Reached);
                    PlayUntil([] { return false; }, 0.3, 0.05);
                    ASSERT_TRUE(sword_ && sword_->itemSlot);
                    EXPECT_EQ(Finger::Tap(sword_->itemSlot->gameObject()), eTouchOutcome::Reached);
                    PlayUntil([] { return false; }, 0.3, 0.05);
                    EXPECT_EQ(Finger::Tap(std::string("UI Root/InventoryUI/DetailItemInfo/Window/Grid/") + button),
                              eTouchOutcome::Reached) << button;
                },
                [] { return stack()->currentMessageBox.get(); }, {}};
    }
    ItemInfo::Ptr sword_;  // the item the item detail row puts in the bag
    int sweptCount = 0, reachedCount = 0;  // the last sweep's controls, and those a touch reached
    bool report = false;         // SweepAll prints each screen's count

    // The world-map tab, opened afresh from another tab by touch.
    void OpenWorldMapTab() {
        for (eMainManu tab : {eMainManu::Hero, eMainManu::WorldMap}) {
            EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(tab)]->gameObject()), eTouchOutcome::Reached);
            PlayUntil([] { return false; }, 0.2, 0.05);
        }
    }
    // A window of the world map, opened by touching its button on the map's menu bar.
    ScreenRow MapWindow(const char* name, const char* button, std::set<std::string> unreached = {}) {
        return Window(
            name,
            [this, button] {
                OpenWorldMapTab();
                EXPECT_EQ(Finger::Tap(std::string("UI Root/WorldMapUI/MenuContainer/") + button), eTouchOutcome::Reached)
                    << button;
            },
            std::move(unreached));
    }

    // A window that the guild list opens, by touching its button there.
    ScreenRow GuildListWindow(const char* name, const char* button, std::set<std::string> unreached = {}) {
        ScreenRow list = MapWindow(name, "GuildList");
        return Window(
            name,
            [this, open = list.open, button] {
                open();
                PlayUntil([] { return false; }, 0.3, 0.05);  // the list's reply
                EXPECT_EQ(Finger::Tap(std::string("UI Root/MessageBoxManager/GuildList/Body/") + button), eTouchOutcome::Reached)
                    << button;
            },
            std::move(unreached));
    }

    // Sweeps one screen; answers what went wrong, one line each.
    std::vector<std::string> Sweep(const ScreenRow& row) {
        std::vector<std::string> faults;
        row.open();
        PlayUntil([] { return false; }, 0.5, 0.05);  // the touch layer moves a frame later; replies come
        GameObject* root = row.root();
        if (!root || !root->activeInHierarchy()) return {"the screen did not open"};
        std::set<std::string> stillUnreached;
        std::set<std::string> stillIdle;
        std::set<widgets::ScrollView*> emptyViews;  // lists that no finger can swipe
        sweptCount = reachedCount = 0;
        for (GameObject* go : ControlsUnder(root, row.others ? row.others() : std::vector<GameObject*>{})) {
            const std::string path = AnyRow(Finger::PathOf(go));
            if (!HasHandler(go)) {
                stillIdle.insert(path);
                if (!row.idle.count(path)) faults.push_back(path + ": takes a touch and runs nothing");
            }
            // A row outside its list's view is brought into it by a finger's swipe from a row in view.
            const bool out = ScrolledOut(go);
            auto* view = out ? go->GetComponentInParent<widgets::ScrollView>() : nullptr;
            if (out && !view) continue;  // clipped by a panel that no finger scrolls (a menu slid shut)
            ++sweptCount;
            const bool noRowInView = view && (emptyViews.count(view) || !RowInView(view));
            if (noRowInView) emptyViews.insert(view);
            if (view && !noRowInView) SwipeToReach(go);
            GameObject* reached = nullptr;
            eTouchOutcome outcome = Finger::Check(go, &reached);
            if (outcome == eTouchOutcome::Reached) {
                ++reachedCount;
                continue;
            }
            stillUnreached.insert(path);
            if (row.unreached.count(path)) continue;
            std::string why = noRowInView ? "outside its list's view, and no row of the list in view to swipe from"
                                          : widgets::Describe(outcome);
            if (reached && !noRowInView) why += " by " + AnyRow(Finger::PathOf(reached));
            faults.push_back(path + ": " + why);
        }
        for (const std::string& path : row.unreached)
            if (!stillUnreached.count(path)) faults.push_back(path + ": listed as unreached, but reached or gone");
        for (const std::string& path : row.idle)
            if (!stillIdle.count(path)) faults.push_back(path + ": listed as running nothing, but runs something or gone");
        // Rows of one template fail alike: each fault once.
        std::vector<std::string> once;
        for (std::string& f : faults)
            if (std::find(once.begin(), once.end(), f) == once.end()) once.push_back(std::move(f));
        return once;
    }

    // A window opened by touching its icon on the main screen's top menu.
    ScreenRow TopMenu(const char* name, const char* icon, std::function<void()> before = {}) {
        const std::string path = std::string("UI Root/Main/TopMenu/") + icon;
        return Window(name, [before, path] {
            if (before) before();
            EXPECT_EQ(Finger::Tap(path), eTouchOutcome::Reached) << path;
        });
    }
    // A window opened by touching its control in the top menu's right menu, slid open first by its own icon.
    ScreenRow RightMenu(const char* name, const char* control) {
        const std::string path = std::string("UI Root/Main/TopMenu/RightMenuPanel/RightMenu/") + control;
        return Window(name, [this, path] {
            if (!UIManager::Instance()->showMore) {
                EXPECT_EQ(Finger::Tap("UI Root/Main/TopMenu/ShowMoreIcon"), eTouchOutcome::Reached);
                PlayUntil([] { return false; }, 0.75, 0.05);  // the menu slides open
            }
            EXPECT_EQ(Finger::Tap(path), eTouchOutcome::Reached) << path;
        });
    }

    // The row with controls known to run nothing (see ScreenRow::idle).
    static ScreenRow Idle(ScreenRow row, std::set<std::string> idle) {
        row.idle = std::move(idle);
        return row;
    }

    // Sweeps each row in turn, closing every window after it; rows named in `skip` are passed over.
    void SweepAll(const std::vector<ScreenRow>& screens, const std::set<std::string>& skip = {}) {
        for (const ScreenRow& row : screens) {
            if (skip.count(row.name)) continue;
            std::vector<std::string> faults = Sweep(row);
            std::ostringstream out;
            for (const std::string& f : faults) out << "\n  " << f;
            EXPECT_TRUE(faults.empty()) << row.name << ":" << out.str();
            if (report) std::cout << "  " << row.name << ": " << reachedCount << " of " << sweptCount << " controls reached\n";
            stack()->CloseAll();
            PlayUntil([] { return false; }, 0.2, 0.05);
            // A guide dialogue that came up meanwhile holds the touches until the run has paged through it.
            PlayUntil([] { return !GuideManager::IsShow(); }, 10, 0.05);
        }
    }

    // A window that the hero info of the first hero opens by the button `button` of it.
    ScreenRow FromHeroInfo(const char* name, engine::Ref<widgets::Button> HeroInfoUI::*button) {
        return Window(name, [this, name, button] {
            EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(eMainManu::Hero)]->gameObject()), eTouchOutcome::Reached);
            PlayUntil([] { return Finger::Find("UI Root/HeroUI/Main/HeroList/Grid/HeroItem") != nullptr; }, 2, 0.05);
            EXPECT_EQ(Finger::Tap("UI Root/HeroUI/Main/HeroList/Grid/HeroItem"), eTouchOutcome::Reached);
            PlayUntil([] { return false; }, 0.3, 0.05);
            HeroInfoUI* info = HeroInfoUI::Live();
            ASSERT_TRUE(info && (info->*button));
            EXPECT_EQ(Finger::Tap((info->*button)->gameObject()), eTouchOutcome::Reached) << name;
        });
    }

    // The path of `path` in the body of the window `window` of the stack.
    static std::string InWindow(const char* window, const std::string& path) {
        std::string out = "UI Root/MessageBoxManager/";
        out += window;
        out += "/Body/";
        out += path;
        return out;
    }
    // The world map's region picker opened by the map's title button, and the region at `button`
    // ("Kingdom", "Island", "IceLand", "Volcano") touched in it.
    void ToRegion(const char* button) {
        OpenWorldMapTab();
        EXPECT_EQ(Finger::Tap("(singleton) WorldMap/Main/WorldMapContainer/Title/Region"), eTouchOutcome::Reached);
        PlayUntil([] { return false; }, 0.2, 0.05);
        EXPECT_EQ(Finger::Tap(InWindow("WorldMapScroll", button)), eTouchOutcome::Reached) << button;
        PlayUntil([] { return false; }, 0.2, 0.05);
    }

    // Everything under the UI root but the window stack and the tab views.
    static ScreenRow MainScreen() {
        return {"main screen", [] {}, [] { return Finger::Find("UI Root"); }, {},
                [] {
                    std::vector<GameObject*> others{stack()->gameObject()};
                    for (auto& tab : menu()->menuContent) others.push_back(tab.get());
                    return others;
                }};
    }
    // The hero info of the first hero, from its row in the hero tab.
    ScreenRow HeroInfo() {
        return {"hero info",
                [this] {
                    EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(eMainManu::Hero)]->gameObject()), eTouchOutcome::Reached);
                    PlayUntil([] { return Finger::Find("UI Root/HeroUI/Main/HeroList/Grid/HeroItem") != nullptr; }, 2, 0.05);
                    // The hero tab's sweep left its list scrolled down: a finger swipes back to the first row.
                    GameObject* first = Finger::Find("UI Root/HeroUI/Main/HeroList/Grid/HeroItem");
                    if (first && Finger::Check(first) != eTouchOutcome::Reached) ScrollToReach(first);
                    EXPECT_EQ(Finger::Tap("UI Root/HeroUI/Main/HeroList/Grid/HeroItem"), eTouchOutcome::Reached);
                },
                [] { return HeroInfoUI::Live() ? HeroInfoUI::Live()->gameObject() : nullptr; }, {}};
    }
    // The hero equipment window, from the bag tab's button.
    static ScreenRow HeroEquipment() {
        return {"hero equipment",
                [] {
                    EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(eMainManu::Inventory)]->gameObject()), eTouchOutcome::Reached);
                    EXPECT_EQ(Finger::Tap("UI Root/InventoryUI/Main/CharacterInventoryMenu"), eTouchOutcome::Reached);
                },
                [] { return CharacterInventoryUI::Live() ? CharacterInventoryUI::Live()->window.get() : nullptr; }, {}};
    }
    // The player founds a guild on the server and the game takes in its record, as after a founding.
    void FoundGuildOnServer() {
        RequestCreateGuildClass create;
        create.userID = DataManager::GetUserID();
        create.guildName = "Knights";
        create.guildWelcome = "Welcome";
        create.guildMark = 2;
        ASSERT_EQ(Call(eServerAPIType::CreateGuild, create.ToJson()).result, eServerResult::OK);
        UserGuildData& guild = DataManager::Instance()->userData->userGuildData;
        guild.RequestGuildInfo(true);
        ASSERT_TRUE(PlayUntil([&] { return guild.IsJoinedGuild(); }, 10, 0.1));
    }
};

}  // namespace
