/*
 * Resolves the tab views from their content objects, switches between them and raises the new
 * badges. Init has to run first, because until then no tab has a view to show. Clicks, the back
 * key and ShowCurrentMenu all lead to ShowMenu, where currentMenu changes. FixedUpdate polls for
 * reasons to raise a badge, and ShowMenu takes a tab's badge down when it opens that tab.
 */
#include "core/MainMenu.h"

#include "battle/GameManager.h"
#include "battlemenu/PvPUI.h"
#include "core/DeviceManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "heroes/HeroUI.h"
#include "itemui/InventoryUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "social/ChatManager.h"
#include "store/StoreUI.h"
#include "ui/UIManager.h"
#include "ui/iMenu.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"

namespace {
bool IsActive(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// Persisted ticket flags: -1 absent, 0 written by the data manager when the tickets ran out.
constexpr const char* kPvPTicketKey = "PTicket";
constexpr const char* kDungeonTicketKey = "DTicket";
}  // namespace

// The texts stay literals inside the Locale::Text call because CollectSourceTexts scans the source
// for exactly that form; one passed through a variable would not be collected for the table.
std::string MainMenu::CaptionText(eMainManu menu) {
    switch (menu) {
        case eMainManu::WorldMap: return Locale::Text("월드맵");
        case eMainManu::Hero: return Locale::Text("영웅");
        case eMainManu::Quest: return Locale::Text("퀘스트");
        case eMainManu::Inventory: return Locale::Text("가방");
        case eMainManu::Artifact: return Locale::Text("유물");
        case eMainManu::PvP: return Locale::Text("대전");
        case eMainManu::Store: return Locale::Text("상점");
        default: return "";
    }
}

// menuItem holds raw pointers that cannot tell when their component is destroyed, so the Ref
// stored beside each one is tested first. Go through here rather than reading menuItem directly.
iMenu* MainMenu::View(int tab) const { return menuItemObject_[tab] ? menuItem[tab] : nullptr; }

void MainMenu::Init() {
    if (engine::GameObject* bg = bottomBGContainer.get()) bg->SetActive(false);
    for (int i = 0; i < COUNT; ++i) {
        menuItem[i] = nullptr;
        menuItemObject_[i].reset();
        if (engine::GameObject* content = menuContent[i].get()) {
            // The first component that implements iMenu becomes the tab's view. Its pointer and
            // its Ref must be set together, since View relies on the pair.
            for (const auto& component : content->components()) {
                if (auto* view = dynamic_cast<iMenu*>(component.get())) {
                    menuItem[i] = view;
                    menuItemObject_[i] = component.get();
                    break;
                }
            }
        }
    }
    bool latin = !DataManager::IsMultibyteLanguage();
    for (int i = 0; i < COUNT; ++i) {
        widgets::Label* caption = menuButtonLabel[i].get();
        if (caption && latin) {
            caption->font = UIManager::Instance()->trajanTextFont;
            caption->SetSpacingX(LATIN_LETTER_SPACING);
        }
        if (engine::GameObject* badge = newIcon[i].get()) badge->SetActive(false);
        if (caption) caption->SetText(CaptionText(static_cast<eMainManu>(i)));
    }
    UserData* user = DataManager::Instance()->userData.get();
    // Without user data the buttons stay disabled too, not only before the prologue is finished.
    SetEnable(user && user->IsFinishedShowPrologue());
}

// Closes what lies outside the tab views themselves: guide arrow, world map, hero skill view,
// inventory windows and dungeon picker. currentMenu and the button tints stay as they are.
void MainMenu::HideAllMenu() {
    SelectArrow::DoHide();
    WorldMap::SetShow(false);
    if (engine::GameObject* skills = HeroUI::skillUI.get()) skills->SetActive(false);
    InventoryUI::HideAll();
    if (PvPUI* battleMenu = PvPUI::Current())
        if (SelectDungeonLevel* picker = battleMenu->selectDungeonLevel.get()) picker->SetHide();
}

void MainMenu::ShowMenu(eMainManu menu, bool reload) {
    int tab = static_cast<int>(menu);
    // Max equals COUNT, so the "no tab yet" value is rejected here before it can index the arrays.
    if (tab < 0 || tab >= COUNT) return;
    HideAllMenu();
    ChatManager::SetShow(false, -1);
    DeviceManager::ClearBackMenuQueue();
    MissionManager::UpdateInfo();

    // HideAllMenu above has already switched the skill view and arrow off, which is why this early
    // exit must bring them back. The reload flag has no effect on this path.
    if (menu == eMainManu::Hero && currentMenu == eMainManu::Hero && IsActive(HeroUI::main_)) {
        // The hero list is already up: only its skill view and guide arrow come back.
        if (engine::GameObject* skills = HeroUI::skillUI.get()) skills->SetActive(true);
        HeroUI::ShowQuestArrow();
        return;
    }
    SetShowNew(menu, false);
    // The chosen tab is hidden as well, so choosing the current tab again gives its view a Hide
    // followed by a Show.
    for (int i = 0; i < COUNT; ++i) {
        if (iMenu* view = View(i)) view->Hide();
        if (widgets::Button* button = menuButton[i].get()) button->SetDefaultColor(engine::Color::white());
    }
    // Set before Show, so code that runs inside Show already reads the new tab.
    currentMenu = menu;
    if (iMenu* view = View(tab)) view->Show(reload);
    if (widgets::Button* button = menuButton[tab].get()) button->SetDefaultColor(CURRENT_TINT);
}

void MainMenu::ShowMenuByBackKey(eMainManu menu, bool reload) {
    engine::GameObject* meter = HeroUI::dpsUI.get();
    // With the meter open, a first press only closes it and leaves the tab alone; the next press
    // reaches ShowMenu.
    if (menu == eMainManu::Hero && meter && meter->activeSelf()) {
        meter->SetActive(false);  // the back key closes the damage meter first
        return;
    }
    ShowMenu(menu, reload);
}

void MainMenu::ShowCurrentMenu() {
    if (currentMenu != eMainManu::Max) ShowMenu(currentMenu, true);
}

void MainMenu::OnClick(eMainManu menu) {
    SoundManager::PlayButtonClick();
    ShowMenu(menu, false);
}

void MainMenu::SetEnable(bool enable) {
    for (auto& button : menuButton)
        if (button) button->SetIsEnabled(enable);
}

void MainMenu::SetShowNew(eMainManu menu, bool show) {
    int tab = static_cast<int>(menu);
    if (tab < 0 || tab >= COUNT) return;
    if (engine::GameObject* badge = newIcon[tab].get()) badge->SetActive(show);
}

void MainMenu::ShowArrow(eMainManu menu) {
    int tab = static_cast<int>(menu);
    if (tab < 0 || tab >= COUNT) return;
    if (menu == eMainManu::PvP && GameManager::Instance()->currentGameType != eGameType::Stage) return;
    // Works once: the first request made while Hero is current uses up firstCheck, and is dropped
    // if the hero list is up. Later requests go straight on to the arrow.
    if (currentMenu == eMainManu::Hero && !firstCheck) {
        firstCheck = true;
        if (IsActive(HeroUI::main_)) return;
    }
    widgets::Sprite* picture = menuButtonSprite[tab].get();
    SelectArrow::DoShow(picture ? picture->gameObject() : nullptr, ARROW_DEPTH);
}

void MainMenu::ShowBottomBGContainer(bool show) {
    if (engine::GameObject* bg = bottomBGContainer.get()) bg->SetActive(show);
}

// Replaces the whole local position, so x and z become 0.
void MainMenu::SetOffset(float yOffset) { transform().SetLocalPosition({0, yOffset, 0}); }

void MainMenu::FixedUpdate() {
    if (!GameManager::inited || engine::Time::frameCount() % CHECK_FRAMES != 0) return;
    // The open tab is skipped so that it gets no badge while the player is looking at it. For
    // tickets the saved 0 survives the skip, and the badge appears at a check after the player
    // leaves PvP.
    if (currentMenu != eMainManu::Store) CheckFreeStoreGoods();
    if (currentMenu != eMainManu::PvP) CheckRefilledTickets();
}

void MainMenu::CheckFreeStoreGoods() {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    // One usable offer is enough for the badge, so the search ends at the first.
    for (const StoreInfo* offer : user->storeData.GetItemList(eStoreType::FreeShop)) {
        StoreItem* row = StoreUI::GetFreeStoreItem(offer->storeItemID);
        if (!row || !row->CanUse()) continue;
        // The key joins server, user and offer, which keeps the alarm switch separate for each
        // account and offer. A key never saved reads as 1, meaning on.
        std::string key = Format::Str("{0}{1}{2}{3}", DataManager::settedMainServer, DataManager::server,
                                      DataManager::GetUserID(), std::string(codec::EnumName(offer->storeItemID)));
        if (engine::Settings::GetInt(key, 1) == 0) continue;  // the player switched this alarm off
        SetShowNew(eMainManu::Store, true);
        StoreUI::SetShowNew();
        return;
    }
}

void MainMenu::CheckRefilledTickets() {
    DataManager* data = DataManager::Instance();
    // A badge only after the tickets once ran out and came back.
    if (engine::Settings::GetInt(kPvPTicketKey, -1) == 0 && data->GetAssetAmount(eAssetType::PvPTicket) >= 1) {
        SetShowNew(eMainManu::PvP, true);
        PvPUI::Instance()->SetShowNew(ePvPMenu::PvP, true);
        engine::Settings::SetInt(kPvPTicketKey, -1);
    }
    // Both ticket kinds light the same main tab button but different entries inside PvPUI, so each
    // needs its own flag.
    if (engine::Settings::GetInt(kDungeonTicketKey, -1) == 0 && data->GetAssetAmount(eAssetType::DungeonTicket) >= 1) {
        SetShowNew(eMainManu::PvP, true);
        PvPUI::Instance()->SetShowNew(ePvPMenu::Dungeon, true);
        engine::Settings::SetInt(kDungeonTicketKey, -1);
    }
}
