/*
 * Builds and drives the battle menu: four tabs that share one ticket counter, plus a row of
 * buttons that open message boxes. Awake creates and lays out the parts, Init fills them and lets
 * BattleUpdate run, and Show reopens the remembered tab through ShowTab. The shown tab's index is
 * the shared state: the ticket kind, the counter, the buy button and the guide arrow follow from
 * it. Buying tickets takes two steps, since the click stores what was priced and OnResult settles
 * it when the answer arrives.
 */
#include "battlemenu/PvPUI.h"

#include <algorithm>
#include <vector>

#include "battlemenu/DungeonMenu.h"
#include "battlemenu/PvPMenu.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "guild/GuildMenuBattle.h"
#include "guild/battle/GuildBattleMenu.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "items/ItemData.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/AssetUI.h"
#include "ui/MainScreenLayout.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}
// BattleUpdate refreshes the ticket counter when the frame number divides by this, so at 60 frames
// a second it happens three times a second.
constexpr int TICKET_FRAMES = 20;
constexpr int GUIDE_DEPTH = 300;  // the counter refreshes on frames that are multiples of this
const engine::Color kTabEnabled{255 / 255.0f, 235 / 255.0f, 171 / 255.0f, 1};
const engine::Color kTabDisabled{135 / 255.0f, 123 / 255.0f, 84 / 255.0f, 1};

UserData* Player() { return DataManager::Instance()->userData.get(); }
bool InGuild() {
    const UserData* user = Player();
    return user && user->userGuildData.IsJoinedGuild();
}
// The server key is part of the setting's name, so each server keeps its own remembered tab.
std::string TabKey() { return Util::GetServerKey() + "PvPTabIndex"; }
}  // namespace

PvPUI* PvPUI::Create(engine::GameObject* uiRoot) {
    engine::GameObject* go = engine::GameObject::Create("PvPUI", uiRoot);
    auto* ui = go->AddComponent<PvPUI>();
    MainMenu::Instance()->menuContent[static_cast<int>(eMainManu::PvP)] = go;
    return ui;
}

void PvPUI::Awake() {
    live_ = this;
    MakeMissingParts();
}

// The referenced parts are created only where still empty, so parts assigned beforehand are kept.
// Parents come before children (main, then top, then the tab buttons), and LayOut runs at the end
// because it uses the finished parts.
void PvPUI::MakeMissingParts() {
    engine::GameObject* self = gameObject();
    // The click handlers hold this reference and test it on each click, so a click that outlives
    // the menu does nothing.
    engine::Ref<PvPUI> me(this);
    if (!main) main = engine::GameObject::Create("Main", self);
    if (!top) top = engine::GameObject::Create("Top", main.get());
    static constexpr const char* kTabNames[TAB_COUNT] = {"DungeonMenu", "PvPMenu", "RaidMenu", "GuildBattleMenu"};
    for (int i = 0; i < TAB_COUNT; ++i) {
        if (!tabButton[i]) {
            widgets::Button* button = WindowAssets::MakeButton(top.get(), Format::Str("Tab{0}", i + 1), [me, i] {
                if (PvPUI* ui = me.get()) ui->OnClick_Tab(i);
            });
            tabButton[i] = button;
            tabSprite[i] = button->gameObject()->AddComponent<widgets::Sprite>();
            tabLabel[i] = engine::GameObject::Create("Label", button->gameObject())->AddComponent<widgets::Label>();
            newIcon[i] = engine::GameObject::Create("New", button->gameObject());
            newIcon[i]->SetActive(false);
        }
        if (!tabContent[i]) tabContent[i] = engine::GameObject::Create(kTabNames[i], main.get());
    }
    if (!dungeon) dungeon = tabContent[static_cast<int>(ePvPMenu::Dungeon)]->AddComponent<DungeonMenu>();
    if (!pvp) pvp = tabContent[static_cast<int>(ePvPMenu::PvP)]->AddComponent<PvPMenu>();
    if (!raid) raid = tabContent[static_cast<int>(ePvPMenu::Raid)]->AddComponent<RaidMenu>();
    if (!guildBattle) guildBattle = tabContent[static_cast<int>(ePvPMenu::GuildBattle)]->AddComponent<GuildBattleMenu>();
    // Hangs under the menu's own object and not under main, so switching main or top off leaves
    // the level choice as it is.
    if (!selectDungeonLevel) {
        engine::GameObject* level = engine::GameObject::Create("SelectDungeonLevel", self);
        level->SetActive(false);
        selectDungeonLevel = level->AddComponent<SelectDungeonLevel>();
    }
    // The whole ticket group depends on this one reference. LayOut uses the progress sprite and
    // both labels without a test, so a ticket object assigned beforehand needs those set as well.
    if (!ticketObject) {
        ticketObject = engine::GameObject::Create("Ticket", top.get());
        pvpTicket = engine::GameObject::Create("PvPTicket", ticketObject.get());
        guildBattleTicket = engine::GameObject::Create("GuildBattleTicket", ticketObject.get());
        widgets::Button* icon = WindowAssets::MakeButton(pvpTicket.get(), "Icon", [me] {
            if (PvPUI* ui = me.get()) ui->OnClick_Ticket();
        });
        ticketButton = icon;
        ticketIcon = icon->gameObject()->GetComponent<widgets::Sprite>();
        if (!ticketIcon) ticketIcon = icon->gameObject()->AddComponent<widgets::Sprite>();
        ticketIconProgress = engine::GameObject::Create("Progress", pvpTicket.get())->AddComponent<widgets::Sprite>();
        ticketCreateTime = engine::GameObject::Create("CreateTime", pvpTicket.get())->AddComponent<widgets::Label>();
        ticketCount = engine::GameObject::Create("Count", pvpTicket.get())->AddComponent<widgets::Label>();
        widgets::Button* plus = WindowAssets::MakeButton(pvpTicket.get(), "Plus", [me] {
            if (PvPUI* ui = me.get()) ui->OnClick_PurchaseDungeonTicket();
        });
        dungeonTicketPlusContainer = plus->gameObject();
    }
    static constexpr const char* kButtons[] = {"BattleLog", "PvPReward", "PvPRanking", "UserInfo", "Training"};
    {
        // Paired with kButtons by position: entry 2 is PvPRanking in both. A new button needs a
        // name and a handler at the same place here, and its name in LayOut's list to be put in
        // the row.
        void (PvPUI::*handlers[])() = {&PvPUI::OnClick_BattleLog, &PvPUI::OnClick_PvPReward, &PvPUI::OnClick_PvPRanking,
                                       &PvPUI::OnClick_UserInfo, &PvPUI::OnClick_Training};
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            auto handler = handlers[i];
            WindowAssets::MakeButton(top.get(), kButtons[i], [me, handler] {
                if (PvPUI* ui = me.get()) (ui->*handler)();
            });
        }
    }
    LayOut();
}

void PvPUI::LayOut() {
    // The four tabs in the band of a tab's own buttons; the menu's buttons in one row across the top of the
    // tab's part of the content frame (y 10), the tab's content below them. The ticket keeps the place that
    // showing a tab gives it, at the row's right end.
    namespace L = widgets::Layout;
    std::vector<engine::GameObject*> tabs;
    for (const auto& b : tabButton)
        if (widgets::Button* button = b.get()) tabs.push_back(button->gameObject());
    MainScreenLayout::TabButtonRow(tabs);
    L::Place(top.get(), {0, 10});
    std::vector<engine::GameObject*> buttons;
    for (const char* name : {"BattleLog", "PvPReward", "PvPRanking", "UserInfo", "Training"})
        if (engine::GameObject* b = top->FindChild(name)) buttons.push_back(b);
    for (engine::GameObject* b : buttons) L::Size(b, {100, 60});
    L::Row(buttons, {-300, 0}, 110);
    if (widgets::Button* icon = ticketButton.get()) L::Place(icon->gameObject(), {-30, 0}, {56, 56});
    // Same place and size as the icon, so the fill covers it exactly, with the count and the time
    // to the next ticket 22 units to either side.
    L::Place(ticketIconProgress->gameObject(), {-30, 0}, {56, 56});
    L::Place(ticketCount->gameObject(), {-30, -22}, {60, 20});
    L::Place(ticketCreateTime->gameObject(), {-30, 22}, {60, 20});
    L::Place(dungeonTicketPlusContainer.get(), {35, 0}, {50, 50});
}

// Sets up the four contents before the tab heads and raises inited last, which is what lets
// BattleUpdate work.
void PvPUI::Init() {
    if (DungeonMenu* list = dungeon.get()) list->Init();
    if (PvPMenu* tab = pvp.get()) tab->Init();
    if (GuildBattleMenu* tab = guildBattle.get()) tab->Init();
    if (RaidMenu* list = raid.get()) list->Init();
    // In tab order, as the index picks both the label and the text: 0 dungeon, 1 PvP, 2 raid, 3
    // guild battle.
    static constexpr std::string_view kTabTexts[TAB_COUNT] = {Locale::Key("던전"), Locale::Key("PvP"), Locale::Key("레이드"),
                                                             Locale::Key("길드전")};
    for (int i = 0; i < TAB_COUNT; ++i) {
        if (widgets::Label* label = tabLabel[i].get()) label->SetText(Locale::Text(kTabTexts[i]));
        SetActive(newIcon[i], false);
    }
    SetEnableBattleMenu();
    SetActive(dungeonTicketPlusContainer, false);
    inited = true;
}

// Idle before Init and while the menu is hidden. The PvP content is updated whichever tab is
// shown, the ticket counter only on every twentieth frame.
void PvPUI::BattleUpdate() {
    if (!inited || !main || !main->activeSelf()) return;
    if (PvPMenu* tab = pvp.get()) tab->BattleUpdate();
    if (engine::Time::frameCount() % TICKET_FRAMES == 0) UpdateTicketInfo();
}

void PvPUI::Show(bool) {
    SetActive(main, true);
    // ShowSelectDungeonLevel switches top off, so it has to come back on here.
    SetActive(top, true);
    SetEnableBattleMenu();
    int tab = engine::Settings::GetInt(TabKey(), 0);
    // A player who left the guild may still have tab 3 stored. It falls back to tab 0, and ShowTab
    // then stores 0, so joining a guild again does not bring tab 3 back by itself.
    if (tab == static_cast<int>(ePvPMenu::GuildBattle) && !InGuild()) tab = static_cast<int>(ePvPMenu::Dungeon);
    ShowTab(tab);
}

void PvPUI::Hide() { SetActive(main, false); }

// Hides every content and both ticket counters first, then switches on what the chosen tab needs.
// An index outside 0 to 3 ends in the default case and leaves all contents hidden.
void PvPUI::ShowTab(int tabIndex) {
    // ShowSelectDungeonLevel moves the counter to the left; this puts it back.
    if (engine::GameObject* t = ticketObject.get()) t->transform().SetLocalPosition({292.71f, 2.879639f, 0});
    // Set before the rest because GetTicketAssetType, UpdateTicketInfo and ShowQuestArrow read it.
    currentTabIndex = tabIndex;
    if (tabIndex >= 0 && tabIndex < TAB_COUNT) SetActive(newIcon[tabIndex], false);
    engine::Settings::SetInt(TabKey(), tabIndex);
    for (int i = 0; i < TAB_COUNT; ++i) {
        const char* sprite = i == tabIndex ? "tab_on" : "tab_off";
        if (widgets::Sprite* s = tabSprite[i].get()) s->SetSpriteName(sprite);
        if (widgets::Button* b = tabButton[i].get()) b->normalSprite = sprite;
        SetActive(tabContent[i], false);
    }
    SetActive(pvpTicket, false);
    SetActive(guildBattleTicket, false);
    AssetUI* bar = AssetUI::Current();
    switch (tabIndex) {
        case 0:
            SetActive(tabContent[0], true);
            SetActive(pvpTicket, true);
            if (widgets::Sprite* s = ticketIcon.get()) s->SetSpriteName("dungeon_ticket");
            if (bar) {
                // Cleared first, so the assets another tab added do not stay beside these.
                bar->ClearAddedAsset();
                std::vector<std::shared_ptr<ItemInfo>> materials;
                for (eItemID id : {eItemID::StrangeEgg, eItemID::DragonTeeth, eItemID::EvilEssence})
                    if (auto item = ItemData::Instance()->GetItem(id, eItemQuality::B)) materials.push_back(item);
                bar->AddAsset(materials);
                bar->AddAsset({eAssetType::DungeonTicket});
            }
            break;
        case 1:
            SetActive(tabContent[1], true);
            SetActive(pvpTicket, true);
            if (PvPMenu* tab = pvp.get()) {
                tab->UpdateItem();
                tab->ResetView();
            }
            if (widgets::Sprite* s = ticketIcon.get()) s->SetSpriteName("pvp_ticket");
            if (bar) {
                bar->ClearAddedAsset();
                bar->AddAsset({eAssetType::PvPTicket, eAssetType::HonorPoint});
            }
            break;
        case 2:
            SetActive(tabContent[2], true);
            SetActive(pvpTicket, true);
            if (widgets::Sprite* s = ticketIcon.get()) s->SetSpriteName("dungeon_ticket");
            break;
        case 3:
            SetActive(tabContent[3], true);
            SetActive(guildBattleTicket, true);
            if (bar) bar->AddAsset({eAssetType::HonorPoint});
            if (GuildBattleMenu* tab = guildBattle.get()) {
                tab->UpdateItem(false);
                tab->ResetView();
            }
            GuildMenuBattle::Instance()->SetWhereFromGuildBattleData(eWhereFromBattleData::PvPMenu);
            break;
        default: break;
    }
    UpdateTicketInfo();
    // One guide arrow: the tab head of the current beginner mission, then the shown tab's own.
    const eMissionID mission = MissionManager::GetCurrentMissionID();
    // The arrow points to a tab head only while another tab is open. With BeginnerPvP and tab 2
    // shown it goes on head 1; with tab 1 shown no head gets it, and ShowQuestArrow asks the PvP
    // content for its own.
    if (mission == eMissionID::BeginnerPvP && tabIndex != 1 && tabIndex >= 0 && tabIndex < TAB_COUNT) {
        if (widgets::Sprite* head = tabSprite[1].get()) SelectArrow::DoShow(head->gameObject(), GUIDE_DEPTH);
    } else if (mission == eMissionID::DungeonClear && tabIndex >= 1 && tabIndex < TAB_COUNT) {
        if (widgets::Sprite* head = tabSprite[0].get()) SelectArrow::DoShow(head->gameObject(), GUIDE_DEPTH);
    }
    ShowQuestArrow();
}

void PvPUI::ShowQuestArrow() {
    if (currentTabIndex == static_cast<int>(ePvPMenu::PvP)) {
        if (PvPMenu* tab = pvp.get()) tab->ShowQuestArrow();
    } else if (currentTabIndex == static_cast<int>(ePvPMenu::Dungeon)) {
        if (DungeonMenu* list = dungeon.get()) list->ShowQuestArrow();
    }
}

void PvPUI::SetShowNew(ePvPMenu pvpMenu, bool show) {
    auto i = static_cast<size_t>(pvpMenu);
    if (i < newIcon.size()) SetActive(newIcon[i], show);
}

bool PvPUI::IsShowNew(ePvPMenu pvpMenu) const {
    auto i = static_cast<size_t>(pvpMenu);
    return i < newIcon.size() && newIcon[i] && newIcon[i]->activeSelf();
}

// Only the tab button and its label change; a guild tab that is open stays open. Init and Show
// call it, so a change of guild shows at the next Show.
void PvPUI::SetEnableBattleMenu() {
    const bool enable = InGuild();
    const int guild = static_cast<int>(ePvPMenu::GuildBattle);
    if (widgets::Button* b = tabButton[guild].get()) b->SetIsEnabled(enable);
    if (widgets::Label* l = tabLabel[guild].get()) l->SetColor(enable ? kTabEnabled : kTabDisabled);
}

// Dungeon and raid share one ticket. The guild tab falls to PvPTicket too, but UpdateTicketInfo
// leaves before asking.
eAssetType PvPUI::GetTicketAssetType() const {
    return currentTabIndex == 0 || currentTabIndex == 2 ? eAssetType::DungeonTicket : eAssetType::PvPTicket;
}

eAssetType PvPUI::GetDungeonAssetType() {
    return DataManager::GetServerGroup() == 1 ? eAssetType::HonorPoint : eAssetType::Jewel;
}

// Room left under the cap for the shown tab's ticket kind. It goes below zero when more are held
// than the cap: a cap of 10 with 12 held gives -2, and callers treat zero or less as nothing to
// buy.
int64_t PvPUI::GetCanPurchaseDungeonTicketAmount() const {
    const UserData* user = Player();
    if (!user) return 0;
    const eAssetType asset = GetTicketAssetType();
    return user->userSaveData.GetMaxTicketCount(asset) - DataManager::Instance()->GetAssetAmount(asset);
}

void PvPUI::UpdateTicketInfo() {
    if (currentTabIndex == static_cast<int>(ePvPMenu::GuildBattle)) return;
    UserData* user = Player();
    if (!user) return;
    const eAssetType asset = GetTicketAssetType();
    if (widgets::Sprite* p = ticketIconProgress.get()) p->SetFillAmount(user->userSaveData.GetProgressToCreateTicket(asset));
    if (widgets::Label* l = ticketCreateTime.get()) l->SetText(user->userSaveData.GetRemainTimeToCreateTicket(asset));
    if (widgets::Label* l = ticketCount.get())
        l->SetText(Format::Str("{0}/{1}", DataManager::Instance()->GetAssetAmount(asset),
                               user->userSaveData.GetMaxTicketCount(asset)));
    // The amount is also above zero for PvP tickets that are not full, so the tab is tested as
    // well: the button buys dungeon tickets only.
    const bool dungeonTab = currentTabIndex == 0 || currentTabIndex == 2;
    SetActive(dungeonTicketPlusContainer, dungeonTab && GetCanPurchaseDungeonTicketAmount() > 0);
}

// Hides the list the dungeon came from: isDungeon picks tab 0, otherwise raid's tab 2.
// currentTabIndex stays, so the counter goes on with the same ticket.
void PvPUI::ShowSelectDungeonLevel(const std::shared_ptr<DungeonInfo>& dungeonInfo) {
    if (!dungeonInfo) return;
    SetActive(top, false);
    SetActive(tabContent[dungeonInfo->isDungeon ? 0 : 2], false);
    if (engine::GameObject* t = ticketObject.get()) t->transform().SetLocalPosition({230.94f, 2.879639f, 0});
    if (SelectDungeonLevel* level = selectDungeonLevel.get()) level->Show(dungeonInfo);
}

void PvPUI::OnClick_Tab(int tabIndex) {
    SoundManager::PlayButtonClick();
    ShowTab(tabIndex);
}

void PvPUI::OnClick_Ticket() {
    SoundManager::PlayButtonClick();
    const UserData* user = Player();
    if (!user) return;
    const eAssetType asset = GetTicketAssetType();
    // The first line uses the colour of an enabled tab, FFEBAB being 255, 235, 171; the second
    // reads like 3/10 for 3 held of 10.
    std::string text = Format::Str("[FFEBABFF]{0}[-]\r\n{1}: {2}/{3}", Util::GetAssetString(asset), Locale::Text("보유량"),
                                   DataManager::Instance()->GetAssetAmount(asset), user->userSaveData.GetMaxTicketCount(asset));
    widgets::Sprite* icon = ticketIcon.get();
    ToolTip::Show(icon ? icon->gameObject() : gameObject(), text, ePosDirection::Auto, false);
}

void PvPUI::OnClick_BattleLog() {
    SoundManager::PlayButtonClick();
    // Of the menu's buttons only the battle log and the ranking test the connection; offline they
    // show a toast and open nothing.
    if (!net::Reachability::IsReachable()) {
        Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, Toast::DEFAULT_TIME);
        return;
    }
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::BattleLog);
}

void PvPUI::OnClick_PvPReward() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::PvPReward);
}

void PvPUI::OnClick_PvPRanking() {
    SoundManager::PlayButtonClick();
    if (!net::Reachability::IsReachable()) {
        Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, Toast::DEFAULT_TIME);
        return;
    }
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Ranking);
}

void PvPUI::OnClick_UserInfo() {
    SoundManager::PlayButtonClick();
    const UserData* user = Player();
    if (!user) return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, user->GetUserNo());
}

void PvPUI::OnClick_Training() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Training);
}

void PvPUI::OnClick_PurchaseDungeonTicket() {
    SoundManager::PlayButtonClick();
    const int64_t n = GetCanPurchaseDungeonTicketAmount();
    if (n <= 0) return;
    // Kept for OnResult, because the room under the cap can change while the question is open.
    pricedTickets_ = n;
    pricedAsset_ = GetDungeonAssetType();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::NeedAssetQuestion, GetDungeonAssetType(),
                                        n * DUNGEON_TICKET_PRICE, Locale::Text("던전 티켓 구입"),
                                        Format::Str(Locale::Text("던전 티켓 {0}장을 구입할까요?"), n),
                                        Locale::Text("취소"), Locale::Text("던전 티켓 구입"));
}

// The menu's other boxes may answer here too, so all but a confirmed purchase question are
// ignored. A cancelled one leaves the stored amount, which the next question overwrites.
void PvPUI::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::NeedAssetQuestion || result != eMessageBoxResult::Confirm) return;
    // The tickets paid for, but never past the cap: tickets made while the question was open take room, and
    // the price of those not given goes back, so the purchase costs what it grants.
    const int64_t granted = std::clamp<int64_t>(GetCanPurchaseDungeonTicketAmount(), 0, pricedTickets_);
    // Five tickets priced at 500 with room for only 3 by now: 3 are granted and 200 goes back.
    // With no room left, granted is 0 and the full 500 returns.
    const int64_t refund = (pricedTickets_ - granted) * DUNGEON_TICKET_PRICE;
    // Cleared before paying out, so a second confirm without a new question grants and refunds
    // nothing.
    pricedTickets_ = 0;
    DataManager* data = DataManager::Instance();
    if (refund > 0) data->UpdateAsset(pricedAsset_, refund);
    if (granted > 0) data->UpdateAsset(eAssetType::DungeonTicket, granted);
    UpdateTicketInfo();
}
