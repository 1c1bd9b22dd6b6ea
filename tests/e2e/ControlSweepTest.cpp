// Every screen opened by its own opener on a loaded game, and every active, enabled control on it found by a
// touch at the middle of its box through the UI camera, as a finger would touch it: each touch must reach
// that same control, and every control that takes a touch must run something.
//
// The table below holds one row per screen. A control that is not reached yet is a named path in its row's
// `unreached` list: either a Part leaves it covered or off screen (say which), or its window is not laid
// out yet (the lists marked so, to be emptied screen by screen as windows are laid out). A listed control
// that is reached fails the sweep too, so a row is removed when its control is mended.
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "quests/MissionManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/TouchBox.h"
#include "widgets/TouchReceiver.h"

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

// Whether a touch on the object runs anything: a button with a handler, another touch receiver, or the
// scroll view around it, which a touch there drags.
bool HasHandler(GameObject* go) {
    if (go->GetComponentInParent<widgets::ScrollView>()) return true;
    for (auto& c : go->components()) {
        if (auto* button = dynamic_cast<widgets::Button*>(c.get())) {
            if (!button->onClick.empty()) return true;
        } else if (dynamic_cast<widgets::TouchReceiver*>(c.get())) {
            return true;
        }
    }
    return false;
}

// A row that its list has scrolled out of view: no finger reaches it until the list is scrolled.
bool ScrolledOut(GameObject* go, engine::Vector3 middle) {
    for (GameObject* g = go; g; g = g->parent())
        if (auto* p = g->GetComponent<widgets::Panel>(); p && p->clipping != widgets::Panel::Clipping::None && !p->IsVisible(middle))
            return true;
    return false;
}

// The active, enabled controls under `root` and outside `others` (screens swept in rows of their own), each once.
std::vector<GameObject*> ControlsUnder(GameObject* root, const std::vector<GameObject*>& others) {
    std::vector<GameObject*> out;
    for (widgets::TouchBox* box : root->GetComponentsInChildren<widgets::TouchBox>()) {
        GameObject* go = box->gameObject();
        if (!box->enabled() || std::find(out.begin(), out.end(), go) != out.end()) continue;
        if (std::any_of(others.begin(), others.end(), [go](GameObject* o) { return o && go->IsChildOf(o); })) continue;
        if (auto* b = go->GetComponent<widgets::Button>(); b && !b->isEnabled()) continue;
        if (ScrolledOut(go, box->bounds().center)) continue;
        out.push_back(go);
    }
    return out;
}

// Controls not reached yet because their screen is not laid out yet, per screen; empty a list as its screen
// is laid out.
// Hero tab: the skill bar lies over the hero list.
const std::set<std::string> kHeroTabNotLaidOut = {
    "UI Root/HeroUI/HeroSkillUI/HaveSkills/Grid/HeroSkillItem",
};
// Quest tab: a quest row's own button lies under the row's drag handle.
const std::set<std::string> kQuestTabNotLaidOut = {
    "UI Root/QuestUI/Main/QuestList/Grid/QuestItem/Row",
};
// Bag tab: the bag's buttons and rune slots lie on one point under its rune grid.
const std::set<std::string> kBagTabNotLaidOut = {
    "UI Root/InventoryUI/Main/AllEquipment",
    "UI Root/InventoryUI/Main/AutoSell",
    "UI Root/InventoryUI/Main/CharacterInventoryMenu",
    "UI Root/InventoryUI/Main/ExpandInventoryButton",
    "UI Root/InventoryUI/Main/ExpandRuneButton",
    "UI Root/InventoryUI/Main/HelpRune",
    "UI Root/InventoryUI/Main/ItemConvert",
    "UI Root/InventoryUI/Main/ItemExtractMenu",
    "UI Root/InventoryUI/Main/MagicCube",
    "UI Root/InventoryUI/Main/MaterialStore",
    "UI Root/InventoryUI/Main/RuneGrid/RuneSlot/Item",
    "UI Root/InventoryUI/Main/RuneGrid/RuneSlot/Item/RemoveIcon",
    "UI Root/InventoryUI/Main/RuneSlot1",
    "UI Root/InventoryUI/Main/RuneSlot2",
    "UI Root/InventoryUI/Main/Sort",
};
// Artifact tab: an artifact row's icon lies under its info button.
const std::set<std::string> kArtifactTabNotLaidOut = {
    "UI Root/ArtifactUI/Main/SlotList/Grid/ArtifactItem/Icon",
};
// Battle tab: the battle menu's top buttons and the dungeon menu's rows lie on one point.
const std::set<std::string> kBattleTabNotLaidOut = {
    "UI Root/PvPUI/Main/DungeonMenu/Panel/Grid/DungeonItem/Reward1/DropIcon1",
    "UI Root/PvPUI/Main/DungeonMenu/Panel/Grid/DungeonItem/Reward1/DropIcon2",
    "UI Root/PvPUI/Main/DungeonMenu/Panel/Grid/DungeonItem/Reward1/DropIcon3",
    "UI Root/PvPUI/Main/DungeonMenu/Panel/Grid/DungeonItem/Reward1/DropIcon4",
    "UI Root/PvPUI/Main/Top/BattleLog",
    "UI Root/PvPUI/Main/Top/PvPRanking",
    "UI Root/PvPUI/Main/Top/PvPReward",
    "UI Root/PvPUI/Main/Top/Tab1",
    "UI Root/PvPUI/Main/Top/Tab2",
    "UI Root/PvPUI/Main/Top/Tab3",
    "UI Root/PvPUI/Main/Top/Ticket/PvPTicket/Icon",
    "UI Root/PvPUI/Main/Top/Training",
    "UI Root/PvPUI/Main/Top/UserInfo",
};
// Store tab: a store row's icon and button lie under its alarm toggle.
const std::set<std::string> kStoreTabNotLaidOut = {
    "UI Root/StoreUI/Main/Panel1/Grid/StoreItem/Button",
    "UI Root/StoreUI/Main/Panel1/Grid/StoreItem/Icon",
};
// Achievements: an achievement row's reward icon lies under its other controls.
const std::set<std::string> kAchievementsNotLaidOut = {
    "UI Root/MessageBoxManager/Archivement2/Body/Normal/Scroll/Grid/ArchivementItem/RewardIcon",
};
// Hero list: the hero rows' buttons lie under their class icons; the armour and skill icons run off the screen.
const std::set<std::string> kHeroListNotLaidOut = {
    "UI Root/MessageBoxManager/AllHeroList/Body/HeroArmorGrid/Armor1",
    "UI Root/MessageBoxManager/AllHeroList/Body/HeroArmorGrid/Armor2",
    "UI Root/MessageBoxManager/AllHeroList/Body/HeroArmorGrid/Armor3",
    "UI Root/MessageBoxManager/AllHeroList/Body/HeroArmorGrid/Armor4",
    "UI Root/MessageBoxManager/AllHeroList/Body/HeroList/Grid/AllHeroItem/Button",
    "UI Root/MessageBoxManager/AllHeroList/Body/HeroWeaponIcon",
    "UI Root/MessageBoxManager/AllHeroList/Body/SkillList/SkillItem/Icon",
};

struct ScreenRow {
    const char* name;
    std::function<void()> open;               // the screen's own opener
    std::function<GameObject*()> root;        // the object whose controls are swept
    std::set<std::string> unreached;          // controls known not to be reached (see the file's head)
    std::function<std::vector<GameObject*>()> others = {};  // parts under `root` that rows of their own sweep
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
    // A window, opened by the handler of the control that opens it.
    ScreenRow Window(const char* name, std::function<void()> open, std::set<std::string> unreached = {}) {
        return {name, std::move(open), [] { return stack()->currentMessageBox.get(); }, std::move(unreached)};
    }

    // Sweeps one screen; answers what went wrong, one line each.
    std::vector<std::string> Sweep(const ScreenRow& row) {
        std::vector<std::string> faults;
        row.open();
        PlayUntil([] { return false; }, 0.5, 0.05);  // the touch layer moves a frame later; replies come
        GameObject* root = row.root();
        if (!root || !root->activeInHierarchy()) return {"the screen did not open"};
        std::set<std::string> stillUnreached;
        for (GameObject* go : ControlsUnder(root, row.others ? row.others() : std::vector<GameObject*>{})) {
            const std::string path = AnyRow(Finger::PathOf(go));
            if (!HasHandler(go)) faults.push_back(path + ": takes a touch and runs nothing");
            GameObject* reached = nullptr;
            eTouchOutcome outcome = Finger::Check(go, &reached);
            if (outcome == eTouchOutcome::Reached) continue;
            stillUnreached.insert(path);
            if (row.unreached.count(path)) continue;
            std::string why = widgets::Describe(outcome);
            if (reached) why += " by " + Finger::PathOf(reached);
            faults.push_back(path + ": " + why);
        }
        for (const std::string& path : row.unreached)
            if (!stillUnreached.count(path)) faults.push_back(path + ": listed as unreached, but reached or gone");
        return faults;
    }
};

TEST_F(ControlSweep, EveryControlOfEveryScreenTakesItsOwnTouch) {
    LaunchToGame();
    const std::vector<ScreenRow> screens = {
        // Everything under the UI root but the window stack and the tab views.
        {"main screen", [] {}, [] { return Finger::Find("UI Root"); }, {},
         [] {
             std::vector<GameObject*> others{stack()->gameObject()};
             for (auto& tab : menu()->menuContent) others.push_back(tab.get());
             return others;
         }},
        Tab("world map tab", eMainManu::WorldMap),
        Tab("hero tab", eMainManu::Hero, kHeroTabNotLaidOut),
        Tab("quest tab", eMainManu::Quest, kQuestTabNotLaidOut),
        Tab("bag tab", eMainManu::Inventory, kBagTabNotLaidOut),
        Tab("artifact tab", eMainManu::Artifact, kArtifactTabNotLaidOut),
        Tab("battle tab", eMainManu::PvP, kBattleTabNotLaidOut),
        Tab("store tab", eMainManu::Store, kStoreTabNotLaidOut),
        Window("mail box", [] { UIManager::Instance()->OnClick_Mail(); }),
        Window("settings", [] { UIManager::Instance()->OnClick_Setting(); }),
        Window("achievements", [] { UIManager::Instance()->OnClick_Archivement(); }, kAchievementsNotLaidOut),
        Window("hero list", [] { UIManager::Instance()->OnClick_ShowAllHero(); }, kHeroListNotLaidOut),
        Window("ranking", [] { UIManager::Instance()->OnClick_ShowRanking(); }),
        Window("confirmation", [] { stack()->Show(UIManager::Instance(), K::SimpleConfirm, "?"); }),
        Window("ok box", [] { stack()->Show(UIManager::Instance(), K::SimpleOK, "?"); }),
        Window("asset question", [] { stack()->Show(UIManager::Instance(), K::NeedAssetQuestion); }),
        Window("asset shortage", [] { stack()->Show(UIManager::Instance(), K::NotEnoughAssetConfirm); }),
        Window("mission", [] { stack()->Show(MissionManager::Instance(), K::Mission); }),
        Window("profile", [] { UIManager::Instance()->OnClick_UserInfo(); }),
        Window("offline result", [] { stack()->Show(UIManager::Instance(), K::AutoBattleResult, 90); }),
        Window("attendance", [] { stack()->Show(UIManager::Instance(), K::AttendanceReward); }),
    };
    for (const ScreenRow& row : screens) {
        std::vector<std::string> faults = Sweep(row);
        std::ostringstream out;
        for (const std::string& f : faults) out << "\n  " << f;
        EXPECT_TRUE(faults.empty()) << row.name << ":" << out.str();
        stack()->CloseAll();
        PlayUntil([] { return false; }, 0.2, 0.05);
    }
}

}  // namespace
