/*
 * Builds and runs the window of one island level, with a tab for the island and its resources and
 * a tab for its guardian and holders. Show resets the window and asks the server for page 1; the
 * reply is kept in islandInfo, unlocks the tabs and decides what the buttons allow. A tab's rows
 * are made when it is first shown, and the holder rows again when the page changes. Both kinds of
 * fight pass the same local checks, then ask the server, and the ticket is spent and the battle
 * started when it agrees.
 */
#include "worldmapmodes/WorldMapIslandInformation.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/IslandStoreRequests.h"
#include "server/WWWManager.h"
#include "server/WireEnums.h"
#include "social/chat/ChatText.h"
#include "ui/CloseOwnWindow.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "worldmapmodes/IslandInfo.h"
#include "worldmapmodes/WorldMapIsland.h"
#include "worldmapmodes/eTipType.h"

namespace P = ItemWindowParts;

namespace {

// May be null, so callers test the result before they read island data or spend a ticket.
UserData* User() { return DataManager::Instance()->userData.get(); }

// The common checks of both fights: the season runs, the player takes part (else the formation window opens
// with `caller`) and holds a battle ticket. True when the fight may be asked for.
bool MayAskToFight(iMessageBox* caller) {
    // The checks stop at the first obstacle, so the player gets one message at a time. Nothing is
    // spent here: the ticket is taken off when the server's OK arrives.
    const UserData* user = User();
    if (!user) return false;
    if (user->islandData.IsFinishedSeason()) {
        Toast::Show(eToastType::NormalMessage, Locale::Text("시즌이 종료 되었습니다."), 0, 2.3f);
        return false;
    }
    if (!user->IsParticipantIslandNow()) {
        Toast::Show(eToastType::CenterMessage, Locale::Text("먼저 자원섬 점령전에 참여를 결정해야합니다."), 0, 2.3f);
        // The formation window reports to `caller`, whose OnResult then refreshes the island
        // screen. The fight is not resumed by itself; the player has to press the button again.
        MessageBoxManager::Instance()->Show(caller, eMessageBoxType::IslandBattleFormation);
        return false;
    }
    if (!user->IsEnoughIslandTicket(eIslandTicketType::Battle)) {
        Toast::Show(eToastType::WorldMapMessage, Locale::Text("자원섬 티켓이 없습니다."), 0, 2.3f);
        return false;
    }
    return true;
}

// The shield's seconds left; 0 without one.
int64_t ShieldLeft(const IslandUserInfo& user) {
    // An empty end time means no shield and must not reach the time difference. Callers treat zero
    // and below alike, as unprotected.
    return user.finishedShieldTime.empty() ? 0 : Util::GetDiffSec(user.finishedShieldTime, Util::Now());
}

// Builds the status line in label markup, where [RRGGBB] starts a colour and [-] ends it. A null
// colour leaves the state in the label's own colour. With "FF4949" the state is wrapped as
// [FF4949]state[-] after the head, which is in FFEBAB in both cases.
std::string StatusText(const std::string& state, const char* colour) {
    const std::string head = Locale::Text("상태");
    if (!colour) return Format::Str("[FFEBAB]{0}:[-] {1}", head, state);
    return Format::Str("[FFEBAB]{0}:[-] [{1}]{2}[-]", head, colour, state);
}

}  // namespace

// Registers three templates: the resource row, the holder row and the window. Each is skipped when
// its path is already registered, so a repeated call changes nothing. The window comes last
// because its check returns from the whole method; placed earlier, it would skip the rows.
void WorldMapIslandInformation::RegisterTemplate() {
    namespace L = widgets::Layout;
    const std::string resourceRow = Util::GetPrefabPath(eGamePrefabType::UI, WorldMapIslandInformationResourceItem::TEMPLATE_NAME);
    if (!engine::Templates::Exists(resourceRow))
        engine::Templates::Register(resourceRow, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, WorldMapIslandInformationResourceItem::TEMPLATE_NAME);
            auto* row = go->AddComponent<WorldMapIslandInformationResourceItem>();
            // The click handler holds a Ref and tests it at the time of the click, so a press
            // after the row is gone does nothing.
            engine::Ref<WorldMapIslandInformationResourceItem> self(row);
            widgets::Button* b = P::Button(go, "Icon", [self] {
                if (auto* r = self.get()) r->OnClick_Info();
            });
            row->icon = b->gameObject()->GetComponent<widgets::Sprite>();
            row->title = P::Label(go, "Title");
            row->amount = P::Label(go, "Amount");
            L::Place(b->gameObject(), {-250, 0}, {90, 90});
            L::Place(row->title->gameObject(), {0, 20});
            L::Place(row->amount->gameObject(), {0, -20});
            return go;
        });
    const std::string userRow = Util::GetPrefabPath(eGamePrefabType::UI, WorldMapIslandInformationUserItem::TEMPLATE_NAME);
    if (!engine::Templates::Exists(userRow))
        engine::Templates::Register(userRow, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, WorldMapIslandInformationUserItem::TEMPLATE_NAME);
            auto* row = go->AddComponent<WorldMapIslandInformationUserItem>();
            engine::Ref<WorldMapIslandInformationUserItem> self(row);
            // Turns a member function into a click handler that looks the row up through the Ref
            // at each press.
            auto on = [self](void (WorldMapIslandInformationUserItem::*click)()) {
                return [self, click] {
                    if (auto* r = self.get()) (r->*click)();
                };
            };
            widgets::Button* user = P::Button(go, "Portrait", on(&WorldMapIslandInformationUserItem::OnClick_UserInfo));
            row->portrait = user->gameObject()->GetComponent<widgets::Sprite>();
            row->nickname = P::Label(go, "Nickname");
            row->duration = P::Label(go, "Duration");
            row->activeFrame = P::Object(go, "ActiveFrame");
            row->buttonFightContainer = P::Object(go, "FightContainer");
            row->fightButton = P::Button(row->buttonFightContainer.get(), "ButtonFight", on(&WorldMapIslandInformationUserItem::OnClick_Fight));
            row->buttonShieldContainer = P::Object(go, "ShieldContainer");
            P::Button(row->buttonShieldContainer.get(), "ButtonShield", on(&WorldMapIslandInformationUserItem::OnClick_Shield));
            row->shieldRemainTime = P::Label(row->buttonShieldContainer.get(), "RemainTime");
            row->shieldFrame = P::Object(row->buttonShieldContainer.get(), "ShieldFrame");
            // The portrait at the left, name over time held, the fight or the shield button at the right end.
            L::Place(user->gameObject(), {-260, 0}, {90, 90});
            L::Place(row->nickname->gameObject(), {-60, 20});
            L::Place(row->duration->gameObject(), {-60, -20});
            L::Place(row->buttonFightContainer.get(), {220, 0});
            L::Place(row->fightButton->gameObject(), {0, 0}, {160, 64});
            // The shield container lies at the same spot as the fight container. UpdateShield
            // keeps one of the two active, so they do not cover each other.
            L::Place(row->buttonShieldContainer.get(), {220, 0});
            // The shield button was not kept in a field when it was made, so it is found by its
            // object name; the two names must stay equal.
            if (engine::GameObject* shield = row->buttonShieldContainer->FindChild("ButtonShield"))
                L::Place(shield, {0, 0}, {160, 64});
            return go;
        });
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "WorldMapIslandInformation";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "WorldMapIslandInformation");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<WorldMapIslandInformation>();
        engine::Ref<WorldMapIslandInformation> self(w);
        auto on = [self](void (WorldMapIslandInformation::*click)()) {
            return [self, click] {
                if (auto* s = self.get()) (s->*click)();
            };
        };
        w->title = P::Label(body, "Title");
        using Handler = void (WorldMapIslandInformation::*)();
        // Index 0 is the island tab and index 1 the occupation tab. The same index runs through
        // the border, label, menu, list and inited arrays and through ShowTab, so the order here
        // must hold everywhere.
        const Handler tabs[2] = {&WorldMapIslandInformation::OnClick_ShowTab1, &WorldMapIslandInformation::OnClick_ShowTab2};
        for (size_t i = 0; i < 2; ++i) {
            widgets::Button* tab = P::Button(body, "Tab" + std::to_string(i + 1), on(tabs[i]));
            w->tabBorder[i] = tab->gameObject()->GetComponent<widgets::Sprite>();
            w->tabLabel[i] = P::Label(tab->gameObject(), "Label");
            w->tabMenu[i] = P::Object(body, "Menu" + std::to_string(i + 1));
            // Each list is made under its tab's menu, so switching the menu object off hides the
            // rows with it.
            w->tabList[i] = P::MakeList(w->tabMenu[i].get(), "Scroll", 1);
        }
        engine::GameObject* info = w->tabMenu[0].get();
        w->infoIcon = P::Sprite(info, "InfoIcon");
        w->infoTitle = P::Label(info, "InfoTitle");
        w->infoMaximumCount = P::Label(info, "InfoMaximumCount");
        w->infoStatus = P::Label(info, "InfoStatus");
        w->infoResourceTitle = P::Label(info, "InfoResourceTitle");
        engine::GameObject* fight = w->tabMenu[1].get();
        w->monsterIcon = P::Sprite(fight, "MonsterIcon");
        w->monsterTitle = P::Label(fight, "MonsterTitle");
        w->monsterFightStatus = P::Label(fight, "MonsterFightStatus");
        w->buttonFightWithMonster = P::Button(fight, "ButtonFightWithMonster", on(&WorldMapIslandInformation::OnClick_FightWithMonster));
        w->ticketCount = P::Label(w->buttonFightWithMonster->gameObject(), "TicketCount");
        w->noUserInfo = P::Label(fight, "NoUserInfo");
        w->prevButton = P::Button(fight, "ButtonPrev", on(&WorldMapIslandInformation::OnClick_Prev));
        w->prevLabel = P::Label(w->prevButton->gameObject(), "Label");
        w->nextButton = P::Button(fight, "ButtonNext", on(&WorldMapIslandInformation::OnClick_Next));
        w->nextLabel = P::Label(w->nextButton->gameObject(), "Label");
        widgets::Button* manual = P::Button(body, "ButtonManual", on(&WorldMapIslandInformation::OnClick_IslandManual));
        widgets::Button* close = P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The manual and close buttons beside the title, the two tabs under it. The island tab: the island
        // and its lines, its resources listed under them. The occupation tab: the guardian with its fight
        // button, the holders listed under it, the page buttons at the foot.
        L::Place(w->title->gameObject(), {0, 560});
        L::Place(manual->gameObject(), {-300, 560}, {80, 80});
        L::Place(close->gameObject(), {300, 560}, {80, 80});
        // The tab buttons themselves are not kept; each is reached as the parent of its label. The
        // first goes to x -90, the second to x 90.
        for (size_t i = 0; i < 2; ++i)
            L::Place(w->tabLabel[i]->gameObject()->parent(), {i == 0 ? -90.0f : 90.0f, 470}, {170, 70});
        L::Place(w->infoIcon->gameObject(), {-220, 330}, {160, 160});
        L::Place(w->infoTitle->gameObject(), {60, 380});
        L::Place(w->infoMaximumCount->gameObject(), {60, 330});
        L::Place(w->infoStatus->gameObject(), {60, 280});
        L::Place(w->infoResourceTitle->gameObject(), {0, 200});
        // The offsets -17.3 and -151.4 here, and 0 and 149.3 for the second list, appear again in
        // ResetList. A change on one side needs the same change on the other, or the list jumps
        // when it is reset.
        w->tabList[0].LayOut(-17.3f, -151.4f, 160, -560, {640, 110});
        L::Place(w->monsterIcon->gameObject(), {-240, 355}, {120, 120});
        L::Place(w->monsterTitle->gameObject(), {0, 380});
        L::Place(w->monsterFightStatus->gameObject(), {0, 330});
        L::Place(w->buttonFightWithMonster->gameObject(), {220, 355}, {200, 80});
        L::Place(w->noUserInfo->gameObject(), {0, 0});
        w->tabList[1].LayOut(0, 149.3f, 270, -470, {640, 110});
        L::Place(w->prevButton->gameObject(), {-150, -530}, {200, 70});
        L::Place(w->nextButton->gameObject(), {150, -530}, {200, 70});
        return go;
    });
}

// ---- the window

void WorldMapIslandInformation::Show(int level) {
    // Puts the window into its state before any reply: neither tab built, page 1, page buttons off
    // and a dash where the reply will bring a number or a status.
    islandLevel = level;
    inited = {false, false};
    // Both start equal, so the first opening of the occupation tab is decided by inited and not
    // taken for a page change.
    currentPage = prevPage = 1;
    P::SetEnabled(prevButton, false);
    P::SetEnabled(nextButton, false);
    // Keeps ShowTab from acting until the details have arrived.
    isEnable = false;
    // Drops row building that is still waiting from before, so it cannot fill a list after the
    // reset.
    CancelInvoke();
    for (const auto& list : tabList) list.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("자원섬 정보"));
    }
    P::SetText(tabLabel[0], Locale::Text("정보"));
    P::SetText(tabLabel[1], Locale::Text("점령전"));
    P::SetText(infoResourceTitle, Format::Str("* {0}", Locale::Text("1 시간당 획득 자원")));
    P::SetText(monsterTitle, Locale::Text("수호 몬스터"));
    // The level is put after a fixed zero: level 3 gives island_03. The pattern therefore fits
    // levels of one digit.
    if (widgets::Sprite* s = infoIcon.get()) s->SetSpriteName(Format::Str("island_0{0}", level));
    P::SetText(infoTitle, Format::Str(Locale::Text("{0} 레벨 자원섬"), level));
    P::SetText(infoMaximumCount, Format::Str("{0}: -", Locale::Text("수용 인원")));
    P::SetText(infoStatus, Format::Str("{0}: -", Locale::Text("상태")));
    P::SetText(noUserInfo, "");
    // The object stays active and the notice is shown or hidden through its text, which AddItem2
    // sets or empties.
    if (widgets::Label* l = noUserInfo.get()) l->gameObject()->SetActive(true);
    P::SetText(prevLabel, Locale::Text("이전"));
    P::SetText(nextLabel, Locale::Text("다음"));
    P::SetText(ticketCount, Format::Str("{0}: {1}{2}", Locale::Text("자원섬 티켓"), 1, Locale::Text("개")));
    // The menus are switched directly because ShowTab refuses to work while isEnable is false.
    P::SetActive(tabMenu[0], true);
    P::SetActive(tabMenu[1], false);
    UpdateInfo(1);
    currentTabIndex = 0;
    tabList[0].Clear();
}

// Asks for one page of the island's details. The page buttons go off first, so a second page
// cannot be asked for while this request is under way; a good reply sets them again through
// UpdatePageButtonState.
void WorldMapIslandInformation::UpdateInfo(int page) {
    P::SetEnabled(prevButton, false);
    P::SetEnabled(nextButton, false);
    // Changed at once, while prevPage keeps the page whose rows were last built. The difference
    // tells ShowTab that the holder list is out of date.
    currentPage = page;
    RequestIslandInfo request;
    request.level = islandLevel;
    request.page = page;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetIslandDetailInfo, request.ToJson());
}

// Starts building a tab's rows 0.1 seconds later. The tab counts as built from this moment, so
// showing it again in the meantime does not start a second build. A waiting build of the same tab
// is cancelled, so quick changes end in one build.
void WorldMapIslandInformation::ResetTab(int tabIndex) {
    inited[static_cast<size_t>(tabIndex)] = true;
    tabList[static_cast<size_t>(tabIndex)].Clear();
    CancelInvoke(tabIndex == 0 ? "AddItem1" : "AddItem2");
    if (tabIndex == 0) {
        Invoke("AddItem1", 0.1f, [this] { AddItem1(); });
        return;
    }
    // The button must be set before the status is updated, because the status text is read from
    // the button's state.
    P::SetEnabled(buttonFightWithMonster, CanFightWithMonster());
    UpdateFightWithMonsterStatus();
    Invoke("AddItem2", 0.1f, [this] { AddItem2(); });
}

// Switches to a tab and builds its rows if needed. Both the tab buttons and the arrival of the
// details come through here; until the first good reply it does nothing.
void WorldMapIslandInformation::ShowTab(int tabIndex) {
    if (!isEnable) return;
    currentTabIndex = tabIndex;
    for (size_t i = 0; i < 2; ++i) P::SetActive(tabMenu[i], static_cast<int>(i) == tabIndex);
    P::ColorTabs({tabLabel.begin(), tabLabel.end()}, {tabBorder.begin(), tabBorder.end()}, tabIndex);
    // Pressing Next on page 1 makes currentPage 2 while prevPage is still 1. With this tab left
    // open, the reply's call of ShowTab comes in here, sets prevPage to 2 and builds the list
    // anew, although inited was already true.
    if (tabIndex == 1 && currentPage != prevPage) {
        // A new page arrived: its rows replace the old ones.
        prevPage = currentPage;
        inited[1] = false;
        ResetTab(1);
        return;
    }
    // A tab that was built before is just made visible again, with its rows as they were.
    if (inited[static_cast<size_t>(tabIndex)]) return;
    ResetTab(tabIndex);
}

// Takes the text from the button and not from the island data, so the two agree whenever this runs
// after the button was set. A missing button counts as no fight possible.
void WorldMapIslandInformation::UpdateFightWithMonsterStatus() {
    const widgets::Button* b = buttonFightWithMonster.get();
    const bool enabled = b && b->isEnabled();
    P::SetText(monsterFightStatus, enabled ? StatusText(Locale::Text("전투 가능"), nullptr)
                                           : StatusText(Locale::Text("전투 불가"), "FF4949"));
}

// The guardian can be fought for a free place: the details are there, the island is not the
// player's and it is not full. With 3 of 5 places held the answer is true, with 5 of 5 it is
// false.
bool WorldMapIslandInformation::CanFightWithMonster() const {
    return islandInfo && !islandInfo->isMine && islandInfo->currentUserCount < islandInfo->maximumUserCount;
}

// Replaces the dashes set by Show. Does nothing before the first reply.
void WorldMapIslandInformation::UpdateBasicInfo() {
    if (!islandInfo) return;
    const IslandDetailInfoClass& info = *islandInfo;
    P::SetText(infoMaximumCount,
               Format::Str("{0}: {1}/{2}", Locale::Text("수용 인원"), info.currentUserCount, info.maximumUserCount));
    // Tested first, since the player's own occupation outranks the question whether the island can
    // be taken.
    if (info.isMine) {
        P::SetText(infoStatus, StatusText(Locale::Text("점령 중"), "1EFF00"));
        return;
    }
    // An island can be taken through a free place or from a listed holder without a shield. With 5
    // of 5 places held, one holder whose shield has run out makes it open; if all the listed ones
    // are shielded it is closed. The holders looked at are those of the reply at hand.
    const bool open = info.currentUserCount < info.maximumUserCount ||
                      std::any_of(info.userList.begin(), info.userList.end(),
                                  [](const IslandUserInfo& u) { return ShieldLeft(u) <= 0; });
    P::SetText(infoStatus, open ? StatusText(Locale::Text("점령 가능"), nullptr) : StatusText(Locale::Text("점령 불가"), "FF4949"));
}

void WorldMapIslandInformation::UpdatePageButtonState() {
    P::SetEnabled(prevButton, false);
    P::SetEnabled(nextButton, false);
    const int occupants = islandInfo ? islandInfo->currentUserCount : 0;
    // The division is done in float and rounded up, so a partly filled last page counts: one
    // holder more than two full pages gives 3 pages. Integer division would lose that page.
    // Without holders the result is 0, and on page 1 both buttons stay off.
    const int pages = static_cast<int>(std::ceil(static_cast<float>(occupants) / PAGE_SIZE));
    P::SetEnabled(prevButton, currentPage > 1);
    P::SetEnabled(nextButton, currentPage < pages);
}

// The resources come from the island table in the player's data, not from the reply, so they do
// not depend on the page. Without user data or an entry for this level the list stays empty.
void WorldMapIslandInformation::AddItem1() {
    tabList[0].Clear();
    UserData* user = User();
    const IslandInfo* island = user ? user->islandData.GetIslandInfo(islandLevel) : nullptr;
    if (island)
        for (const IslandItemInfo& entry : island->itemList) {
            engine::GameObject* go = P::MakeRow(tabList[0], WorldMapIslandInformationResourceItem::TEMPLATE_NAME);
            // A row that could not be made, or lacks its component, is passed over and the rest
            // still follow.
            if (auto* row = go ? go->GetComponent<WorldMapIslandInformationResourceItem>() : nullptr) row->Init(entry);
        }
    // Done after the rows are in, so that the list is set back to its start with its new content.
    ResetList(0);
}

void WorldMapIslandInformation::AddItem2() {
    tabList[1].Clear();
    // Stands in for the holder list when there are no details. It is a named local because `users`
    // refers to it until the end of the method.
    const std::vector<IslandUserInfo> none;
    const std::vector<IslandUserInfo>& users = islandInfo ? islandInfo->userList : none;
    P::SetText(noUserInfo, users.empty() ? Locale::Text("점령 중인 유저가 없습니다.") : std::string());
    const UserData* user = User();
    const MyIslandInfoClass* mine = user ? user->islandData.GetMyIslandInfo() : nullptr;
    // Fights are barred on the very island the player holds. Holding level 3 gives false in the
    // window of level 3 and true in that of level 4. The same flag goes to each row, which uses it
    // for its fight button.
    const bool canFight = !(mine && mine->hasDomination && mine->islandLevel == islandLevel);
    const int own = DataManager::Instance()->GetUserNo();
    // The player's own row first, then the others in the server's order.
    for (int pass = 0; pass < 2; ++pass)
        for (const IslandUserInfo& occupant : users) {
            // Keeps the own row in pass 0 and the others in pass 1. For the own row, pass 0
            // compares true with true and goes on, while pass 1 compares true with false and skips
            // it, so no holder is listed twice.
            if ((occupant.userNo == own) != (pass == 0)) continue;
            engine::GameObject* go = P::MakeRow(tabList[1], WorldMapIslandInformationUserItem::TEMPLATE_NAME);
            if (auto* row = go ? go->GetComponent<WorldMapIslandInformationUserItem>() : nullptr)
                row->Init(islandLevel, occupant, canFight);
        }
    ResetList(1);
}

// Resets the list of the tab now shown and leaves the other one alone.
void WorldMapIslandInformation::ResetView() { ResetList(currentTabIndex); }

void WorldMapIslandInformation::ResetList(int tabIndex) {
    if (tabIndex == 0)
        tabList[0].ResetView({0, -17.3f, 0}, {0, -151.4f});
    else
        tabList[1].ResetView({0, 0, 0}, {0, 149.3f});
}

void WorldMapIslandInformation::OnClick_FightWithMonster() {
    SoundManager::PlayButtonClick();
    if (!MayAskToFight(this)) return;
    // Off until the answer comes, so a second press cannot send a second request. Each branch for
    // a failed answer in OnResult sets the button again.
    P::SetEnabled(buttonFightWithMonster, false);
    RequestIslandInfo request;
    request.level = islandLevel;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::CheckIslandCanFightWithMonster, request.ToJson());
}

void WorldMapIslandInformation::OnClick_IslandManual() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::TipDetailInfo, 0, eTipType::IslandHelp);
}

void WorldMapIslandInformation::OnClick_ShowTab1() {
    SoundManager::PlayButtonClick();
    ShowTab(0);
}

void WorldMapIslandInformation::OnClick_ShowTab2() {
    SoundManager::PlayButtonClick();
    ShowTab(1);
}

void WorldMapIslandInformation::OnClick_Prev() {
    SoundManager::PlayButtonClick();
    // No lower bound is tested here. The button is enabled only above page 1 and goes off as soon
    // as a page is asked for, so the number does not fall below 1.
    UpdateInfo(currentPage - 1);
}

void WorldMapIslandInformation::OnClick_Next() {
    SoundManager::PlayButtonClick();
    UpdateInfo(currentPage + 1);
}

// The ticket is spent: the fight starts, and only this window closes, if it is still on top.
void WorldMapIslandInformation::DoFinghtWithMonster(bool usedPurchasedTicket) {
    CloseOwnMessageBox(eMessageBoxType::WorldMapIslandInformation, eMessageBoxResult::Close);
    GameManager::Instance()->StartResourcesIslandVsCom(islandLevel, usedPurchasedTicket);
}

// Receives the answers to both of the window's requests and tells them apart by the API type.
void WorldMapIslandInformation::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::GetIslandDetailInfo) {
        // Null for a failed request as well as for data that holds no such record, so one test
        // covers both.
        const auto* reply = result == eServerResult::OK ? WWWRecord<IslandDetailInfoClass>(data) : nullptr;
        if (!reply) {
            Toast::Show(eToastType::WorldMapMessage, eToastMessage::NeedToConnect, 2.3f);
            // Locks the tabs again: ShowTab returns at once, and the page buttons, switched off by
            // UpdateInfo, stay off.
            isEnable = false;
            return;
        }
        // Stored first, because the status lines, the fight button, the holder rows and the page
        // count all read it. isEnable must then be true before ShowTab, which would otherwise
        // return without building anything.
        islandInfo = *reply;
        UpdateBasicInfo();
        isEnable = true;
        ShowTab(currentTabIndex);
        UpdatePageButtonState();
        return;
    }
    if (apiType != eServerAPIType::CheckIslandCanFightWithMonster) return;
    const auto* reply = result == eServerResult::OK ? WWWRecord<IslandRequestedBattleInfoClass>(data) : nullptr;
    if (reply) {
        // The server says whether a bought ticket was used. The same flag takes the ticket off the
        // local count and goes on to the battle, so both speak of the same ticket.
        if (UserData* user = User()) user->ConsumeIslandTicket(eIslandTicketType::Battle, reply->usedPurchasedTicket);
        DoFinghtWithMonster(reply->usedPurchasedTicket);
        return;
    }
    // The server's refusal carries its answer; a post that never reached it carries nothing.
    if (WWWText(data).empty()) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::NeedToConnect, 2.3f);
        // The request may be tried again, so the button returns to what the last known details
        // allow.
        P::SetEnabled(buttonFightWithMonster, CanFightWithMonster());
    } else {
        MessageBoxManager::Instance()->Show(
            this, eMessageBoxType::SimpleOK,
            Locale::Text("다른 플레이어들에 의해 모두 점령되어 몬스터와 전투를 할 수 없습니다.\r\n점령 중인 다른 플레이어와 전투를 통해 점령을 시도하세요."));
        // The refusal means the island has filled up since the details were fetched. The button
        // stays off, whatever those details say, until the occupation tab is built anew.
        P::SetEnabled(buttonFightWithMonster, false);
    }
    UpdateFightWithMonsterStatus();
}

void WorldMapIslandInformation::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    // The participation may have changed in the formation window, so the island screen is
    // refreshed whatever its result was. Other windows opened from here need no reaction.
    if (messageBoxType == eMessageBoxType::IslandBattleFormation) WorldMapIsland::UpdateAll();
}

// ---- resource row

void WorldMapIslandInformationResourceItem::Init(const IslandItemInfo& entry) {
    // Fills the row from one resource entry. The asset is set before anything else because the
    // tooltip of OnClick_Info is shown from it.
    itemInfo = entry;
    asset = AssetInfoClass{};
    asset.assetType = entry.assetType;
    asset.amount = entry.amount;
    asset.itemID = entry.itemID;
    widgets::Sprite* s = icon.get();
    if (entry.assetType == eAssetType::Item) {
        item = ItemData::Instance()->GetItem(entry.itemID);
        // An item that is not found ends the filling here: the asset already has its type, amount
        // and number, while icon and texts are left as they were.
        if (!item) return;
        item->SetData();
        // Can be filled in here and not above, since the quality belongs to the item and not to
        // the entry.
        asset.itemQuility = item->itemQuality;
        if (s) {
            s->atlas = HudScene::GetAtlas(item->GetAtlas());
            s->SetSpriteName(item->GetSprite());
        }
        P::SetText(title, item->GetItemNameBBCode(false));
        P::SetText(amount, Format::Str("{0}{1}", ExtensionMethods::ToNumberFormat(entry.amount), Locale::Text("개")));
        return;
    }
    // Lets go of an item from an earlier filling, so a row now showing another asset does not keep
    // it.
    item.reset();
    if (s) {
        s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(entry.assetType));
        s->SetSpriteName(Util::GetAssetSprite(entry.assetType));
    }
    P::SetText(title, Util::GetAssetString(entry.assetType));
    // Other assets bring their own unit word, while items above are counted in plain pieces.
    P::SetText(amount, Format::Str("{0}{1}", ExtensionMethods::ToNumberFormat(entry.amount), Util::GetAssetAmountString(entry.assetType)));
}

void WorldMapIslandInformationResourceItem::OnClick_Info() {
    SoundManager::PlayButtonClick();
    ToolTip::Show(asset, icon.get(), ePosDirection::Auto);
}

// ---- occupant row

void WorldMapIslandInformationUserItem::Init(int level, const IslandUserInfo& user, bool fight) {
    // Level, holder and flag are kept because the row later sends its own request and sets its own
    // button.
    islandLevel = level;
    userInfo = user;
    canFight = fight;
    // Nicknames are other players' texts: no markup of theirs reaches the label.
    P::SetText(nickname, ChatText::NoMarkup(user.nickname));
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(user.portrait));
    // This sets whether the button can be pressed; whether it is visible at all is up to
    // UpdateShield.
    P::SetEnabled(fightButton, canFight);
    P::SetText(duration, Format::Str("{0}: -", Locale::Text("점령 시간")));
    P::SetActive(activeFrame, IsMine());
    UpdateShield();
}

bool WorldMapIslandInformationUserItem::IsMine() const { return DataManager::Instance()->GetUserNo() == userInfo.userNo; }

// Shows either the fight or the shield button. Another player without a shield gets the fight
// button; a shielded one, and the player's own row with or without a shield, gets the shield
// button. A rival with 90 seconds left thus shows the time, and turns into a target at the first
// refresh after it reaches 0.
void WorldMapIslandInformationUserItem::UpdateShield() {
    P::SetActive(buttonFightContainer, false);
    P::SetActive(buttonShieldContainer, false);
    const int64_t seconds = ShieldLeft(userInfo);
    if (seconds <= 0 && !IsMine()) {
        P::SetActive(buttonFightContainer, true);
        return;
    }
    P::SetActive(buttonShieldContainer, true);
    P::SetText(shieldRemainTime, Util::GetRemainTimeInfoShortText(seconds));
    P::SetActive(shieldFrame, IsMine());
}

void WorldMapIslandInformationUserItem::FixedUpdate() {
    // The shield runs out without any message from the server, so the row looks again on frames
    // whose number divides by 60, about once a second at 60 frames per second.
    if (engine::Time::frameCount() % 60 == 0) UpdateShield();
}

void WorldMapIslandInformationUserItem::OnClick_UserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, userInfo.userNo, 0, eUserInfoType::Island);
}

void WorldMapIslandInformationUserItem::OnClick_Fight() {
    SoundManager::PlayButtonClick();
    // The row passes itself as caller, so the formation window answers to this row's OnResult and
    // not to the window's.
    if (!MayAskToFight(this)) return;
    // Blocks a second request until the answer arrives, which enables the button again in either
    // case.
    P::SetEnabled(fightButton, false);
    RequestIslandCanFightWithPlayer request;
    request.userNo = userInfo.userNo;
    request.islandLevel = islandLevel;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestIslandCanFightWithPlayer, request.ToJson());
}

void WorldMapIslandInformationUserItem::OnClick_Shield() {
    SoundManager::PlayButtonClick();
    // On the own row the button explains how to extend the shield; on another player's row it
    // explains why there is no fight.
    if (IsMine()) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                            Locale::Text("상점을 통해 쉴드 아이템을 구매하면 시간을 연장할 수 있습니다."));
        return;
    }
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("쉴드 시간 동안 다른 유저의 공격에 면역됩니다."), 0, 2.3f);
}

void WorldMapIslandInformationUserItem::DoFight(int opponentUserNo, int battleLogNo, bool usedPurchasedTicket) {
    // Closes the whole information window although the call comes from one of its rows. The result
    // is Confirm here, while the fight with the guardian closes it with Close.
    CloseOwnMessageBox(eMessageBoxType::WorldMapIslandInformation, eMessageBoxResult::Confirm);
    GameManager::Instance()->StartResourcesIslandVsPlayer(islandLevel, opponentUserNo, battleLogNo, usedPurchasedTicket);
}

void WorldMapIslandInformationUserItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (messageBoxType == eMessageBoxType::IslandBattleFormation) WorldMapIsland::UpdateAll();
}

void WorldMapIslandInformationUserItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestIslandCanFightWithPlayer) return;
    // Set back before the answer is examined, so after an error the player can press again. It
    // returns to canFight and not simply to true.
    P::SetEnabled(fightButton, canFight);
    const auto* reply = result == eServerResult::OK ? WWWRecord<IslandRequestedBattleVsPlayerClass>(data) : nullptr;
    // A refusal and a lost connection end alike here: a message, no ticket spent and no battle.
    if (!reply) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, 2.3f);
        return;
    }
    DataManager* data_ = DataManager::Instance();
    // The opponent's data must be in place before the battle starts, and the number passed on is
    // read back from it.
    data_->SetOtherUserData(reply->opponent);
    if (UserData* user = User()) user->ConsumeIslandTicket(eIslandTicketType::Battle, reply->usedPurchasedTicket);
    // If no opponent data is held after that, the number of the holder shown in this row is used.
    const int opponent = data_->otherUserData ? data_->otherUserData->GetUserNo() : userInfo.userNo;
    DoFight(opponent, reply->battleLogNo, reply->usedPurchasedTicket);
}
