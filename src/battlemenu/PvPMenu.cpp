/*
 * Builds the ladder rows of the PvP tab, keeps their rank text and buttons current, and carries a
 * search from the click to the start of the match. PvPMenu creates and fills the rows, then passes
 * its battle tick on to them. A row sends its own server requests and receives the answers in
 * OnResult, but locks and unlocks the buttons through the menu, so that one search or refresh
 * blocks the other rows too. Init has to run before the rows update themselves, and the highest
 * cleared forest stage decides which daily rows show and which may search.
 */
#include "battlemenu/PvPMenu.h"


#include "battle/GameManager.h"
#include "battlemenu/CommonData.h"
#include "battlemenu/ContentPanel.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "engine/Time.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "server/PvPRecords.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {
constexpr int NOT_RANKED = 9999;
constexpr float REFRESH_REST_SECONDS = 5.0f;
constexpr const char* ENABLE_REFRESH = "EnableRefreshButton";

// Gives 0 while the user data is absent, which counts as the beginner tier in InTier and RowShown.
// Callers that need a real player test the user data themselves.
int MaxForestStage() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 0;
}
PvPInfo* Seasons() {
    CommonData* common = DataManager::Instance()->commonData.get();
    return common ? &common->pvpInfo : nullptr;
}
// True means offline with the toast already shown, so a caller only has to return.
bool NoConnection() {
    if (net::Reachability::IsReachable()) return false;
    Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, Toast::DEFAULT_TIME);
    return true;
}
}  // namespace

// ---- a row

bool PvPItem::IsDaily(ePvPType pvpType) {
    switch (pvpType) {
        case ePvPType::BeginnerDaily:
        case ePvPType::IntermediateDaily:
        case ePvPType::ExpertDaily:
        case ePvPType::MasterDaily:
        case ePvPType::ProDaily: return true;
        default: return false;
    }
}

// The tiers meet without gap or overlap: stage 4999 is still intermediate and 5000 is already
// expert. Ladders that are not daily accept any stage, so callers need not test IsDaily first.
bool PvPItem::InTier(ePvPType pvpType, int s) {
    switch (pvpType) {
        case ePvPType::BeginnerDaily: return s < 1000;
        case ePvPType::IntermediateDaily: return s >= 1000 && s <= 4999;
        case ePvPType::ExpertDaily: return s >= 5000 && s <= 19999;
        case ePvPType::MasterDaily: return s >= 20000 && s <= 99999;
        case ePvPType::ProDaily: return s >= 100000;
        default: return true;
    }
}

void PvPItem::Awake() {
    engine::GameObject* self = gameObject();
    engine::Ref<PvPItem> me(this);
    title = engine::GameObject::Create("Title", self)->AddComponent<widgets::Label>();
    myRankLabel = engine::GameObject::Create("MyRank", self)->AddComponent<widgets::Label>();
    button = engine::GameObject::Create("Button", self);
    // The callback holds a Ref and tests it before use instead of capturing the raw row pointer.
    searchButton = WindowAssets::MakeButton(button.get(), "Search", [me] {
        if (PvPItem* row = me.get()) row->OnClick_SearchPvP();
    });
    buttonLabel = engine::GameObject::Create("Label", searchButton->gameObject())->AddComponent<widgets::Label>();
    refreshButton = WindowAssets::MakeButton(self, "Refresh", [me] {
        if (PvPItem* row = me.get()) row->OnClick_Refresh();
    });
    widgets::Button* help = WindowAssets::MakeButton(self, "Help", [me] {
        if (PvPItem* row = me.get()) row->OnClick_Help();
    });
    // A row 700 x 120: the help button and the ladder's name at the left, the player's rank beside it, the
    // refresh and search buttons at the right.
    namespace L = widgets::Layout;
    L::Place(help->gameObject(), {-305, 0}, {70, 70});
    L::Place(title->gameObject(), {-150, 25}, {220, 40});
    L::Place(myRankLabel->gameObject(), {-150, -25}, {220, 36});
    L::Place(refreshButton->gameObject(), {110, 0}, {120, 80});
    // The container carries the offset and the search button sits at its origin. The 160 wide
    // button thus spans x 180 to 340, clear of the refresh button, which ends at 170, and inside
    // the row's right edge at 350.
    L::Place(button.get(), {260, 0});
    L::Place(searchButton->gameObject(), {0, 0}, {160, 96});
}

// May run again on a row already in use, since UpdateItem calls it for the tier rows. The type has
// to be set before UpdateInfo and UpdateButton, which both read it, and enter has to be cleared
// first because UpdateButton does nothing while it is set.
void PvPItem::Init(ePvPType type, PvPMenu* menu) {
    gameObject()->SetActive(true);
    pvpType = type;
    pvpMenu = menu;
    enter = false;
    buttonLabel->SetText(Locale::Text("PvP 검색"));
    title->SetText(Util::GetPvPName(type));
    button->SetActive(true);
    inited = true;
    UpdateInfo();
    UpdateButton();  // a ladder outside the player's tier shows its search switched off from the first frame
}

void PvPItem::UpdateInfo() {
    const UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    const int rank = user->userSaveData.GetRanking(pvpType);
    // The value 9999 stands for a player without a place on this ladder and is shown as not taking
    // part instead of as a number.
    std::string text = rank == NOT_RANKED
                           ? Format::Str("{0}: {1}", Locale::Text("현재 내 순위"), Locale::Text("미참여"))
                           : Format::Str("{0}: {1}{2}", Locale::Text("현재 내 순위"), rank, Util::GetRankInfoName(rank));
    // The normal ladder has no season, so its text ends after the rank. The others add the time
    // left, which stays blank while the common data is absent.
    if (pvpType != ePvPType::Normal) {
        const PvPInfo* seasons = Seasons();
        text = Format::Str("{0}, {1}: {2}", text, Locale::Text("남은 시간"), seasons ? seasons->GetRemainTime(pvpType) : "");
    }
    myRankLabel->SetText(text);
}

// Spreads the work over frames: the button is checked every 20th frame and the text rebuilt every
// 60th. Rows that were never initialised or are not visible are skipped.
void PvPItem::BattleUpdate() {
    if (!inited || !GameManager::inited || !gameObject()->activeInHierarchy()) return;
    const int64_t frame = engine::Time::frameCount();
    if (frame % 20 == 0) UpdateButton();
    if (frame % 60 == 0) UpdateInfo();
}

void PvPItem::UpdateButton() {
    // While a search is under way the button must stay off, and without this test the periodic
    // check would switch it on again. Ladders that are not daily have no tier or season condition
    // here.
    if (enter || !IsDaily(pvpType)) return;
    const PvPInfo* seasons = Seasons();
    const bool open = InTier(pvpType, MaxForestStage()) && seasons && seasons->IsRemainTime(pvpType);
    searchButton->SetIsEnabled(open);
}

// The flag follows the button because OnClick_SearchPvP can also be reached from code through
// PvPMenu::SearchPvP, where a disabled button alone would stop nothing.
void PvPItem::SetButtonEnable(bool enable) {
    searchButton->SetIsEnabled(enable);
    enter = !enable;
}

void PvPItem::SetRefreshButtonEnable(bool enable) { refreshButton->SetIsEnabled(enable); }

// Goes through the menu because a refresh on one row switches the refresh buttons of all rows off.
void PvPItem::EnableRefreshButton() {
    if (PvPMenu* menu = pvpMenu.get()) menu->SetRefreshButtonEnable(true);
}

void PvPItem::OnClick_SearchPvP() {
    // Tier and running search are tested again here, as the button is only brought up to date
    // every 20 frames and SearchPvP bypasses it.
    if (!InTier(pvpType, MaxForestStage()) || enter) return;
    SoundManager::PlayButtonClick();
    if (NoConnection()) return;
    DataManager* data = DataManager::Instance();
    const UserData* user = data->userData.get();
    if (!user) return;
    if (!user->IsSettingNickname()) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::SettingUserInfo);
        return;
    }
    // The ticket is only checked here; nothing in this method deducts it.
    if (!data->IsEnoughAsset(eAssetType::PvPTicket, 1)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::PvPTicket,
                                            int64_t{1}, true);
        return;
    }
    // From here the indicator is up and the rows are locked until OnResult receives the SearchPvP
    // answer. All tests that can refuse the search therefore come before this point.
    LoadingManager::Instance()->SetShowIndicator(true);
    enter = true;
    PvPMenu::SetButtonEnable(false);
    RequestSearchPvPClass request;
    request.userID = DataManager::GetUserID();
    request.pvpType = pvpType;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SearchPvP, request.ToJson());
}

// Asks for two things: the season data through UpdatePvPInfo and the player's own standing through
// this row. The buttons go off only after the connection test, because offline no answer would
// come to switch them on again.
void PvPItem::OnClick_Refresh() {
    SoundManager::PlayButtonClick();
    if (NoConnection()) return;
    if (PvPMenu* menu = pvpMenu.get()) menu->SetRefreshButtonEnable(false);
    if (PvPInfo* seasons = Seasons()) seasons->UpdatePvPInfo();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetRefreshMyPvPInfo, "");
}

void PvPItem::OnClick_Help() {
    SoundManager::PlayButtonClick();
    using ExtensionMethods::ToNumberFormat;
    std::string text;
    // The texts name the upper bound as the first stage outside the tier: "below 5,000" for the
    // intermediate ladder is s <= 4999 in InTier. A changed tier bound has to be changed in both
    // places, and in RowShown.
    switch (pvpType) {
        case ePvPType::Normal:
            text = Format::Str(Locale::Text("일반 PvP 모드로 참여 제한이 없으며, 승리 시 {0}{1}를 획득 할 수 있습니다."), 20000,
                               Util::GetAssetString(eAssetType::Gold));
            break;
        case ePvPType::Season:
            text = Locale::Text("시즌 PvP 모드로 참여 제한이 없으며, 7일간의 시즌 종료 후 순위에 따른 보상이 메일로 자동 지급됩니다.");
            break;
        case ePvPType::BeginnerDaily:
            text = Format::Str(Locale::Text("초보자 PvP 모드로 최대 클리어 스테이지 기록이 {0} 스테이지 미만자만 참여가능하며, 24시간 동안 진행됩니다. 순위에 따른 보상은 메일로 자동 지급됩니다."),
                               ToNumberFormat(1000));
            break;
        case ePvPType::ExpertDaily:
            text = Format::Str(Locale::Text("숙련자 PvP 모드로 최대 클리어 스테이지 기록이 {0}~{1} 스테이지 미만자만 참여가능하며, 24시간 동안 진행됩니다. 순위에 따른 보상은 메일로 자동 지급됩니다."),
                               ToNumberFormat(5000), ToNumberFormat(20000));
            break;
        case ePvPType::IntermediateDaily:
            text = Format::Str(Locale::Text("중수 PvP 모드로 최대 클리어 스테이지 기록이 {0}~{1} 스테이지 미만자만 참여가능하며, 24시간 동안 진행됩니다. 순위에 따른 보상은 메일로 자동 지급됩니다."),
                               ToNumberFormat(1000), ToNumberFormat(5000));
            break;
        case ePvPType::TotalServerPvP:
            text = Locale::Text("통합 서버 PvP 모드로 참여 제한이 없으며, 7일간의 시즌 종료 후 순위에 따른 보상이 메일로 자동 지급됩니다.");
            break;
        case ePvPType::MasterDaily:
            text = Format::Str(Locale::Text("마스터 PvP 모드로 최대 클리어 스테이지 기록이 {0}~{1} 스테이지 미만자만 참여가능하며, 24시간 동안 진행됩니다. 순위에 따른 보상은 메일로 자동 지급됩니다."),
                               ToNumberFormat(20000), ToNumberFormat(100000));
            break;
        case ePvPType::ProDaily:
            text = Format::Str(Locale::Text("프로 PvP 모드로 최대 클리어 스테이지 기록이 {0} 스테이지 이상자만 참여가능하며, 24시간 동안 진행됩니다. 순위에 따른 보상은 메일로 자동 지급됩니다."),
                               ToNumberFormat(100000));
            break;
        default: break;
    }
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK, text);
}

void PvPItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::GetRefreshMyPvPInfo) {
        const auto* standing = result == eServerResult::OK ? WWWRecord<MyPvPInfoClass>(data) : nullptr;
        if (!standing) {
            // A failed refresh frees the buttons at once, so the player can retry without the rest
            // period.
            if (PvPMenu* menu = pvpMenu.get()) menu->SetRefreshButtonEnable(true);
            return;
        }
        // The new standing is stored before UpdateInfo, which reads the rank from the same save
        // data. Only this row's text changes immediately; the other visible rows follow at their
        // next 60th frame.
        if (UserData* user = DataManager::Instance()->userData.get()) user->userSaveData.myPvPInfo = *standing;
        UpdateInfo();
        engine::Ref<PvPItem> me(this);
        // After a successful refresh the buttons rest for 5 seconds, which limits how often the
        // server is asked.
        Invoke(ENABLE_REFRESH, REFRESH_REST_SECONDS, [me] {
            if (PvPItem* row = me.get()) row->EnableRefreshButton();
        });
        return;
    }
    if (apiType != eServerAPIType::SearchPvP) return;
    // Taken down before the result is examined, so that success and failure both clear it.
    LoadingManager::Instance()->SetShowIndicator(false);
    const auto* found = result == eServerResult::OK ? WWWRecord<SearchPvPResultClass>(data) : nullptr;
    if (!found || found->pvpNo <= 0) {
        // Nobody to fight (match number 0) or no answer: every row can be tried again.
        MessageBoxManager::Instance()->Show(
            this, eMessageBoxType::SimpleOK,
            Locale::Text("내 점수가 너무 높거나 낮아 적당한 PvP 상대를 찾지 못했습니다."));
        PvPMenu::SetButtonEnable(true);
        return;
    }
    // The opponent's data is put in place before StartPvP. The rows are left locked on this path,
    // since the search has turned into a match.
    DataManager::Instance()->SetOtherUserData(found->opponent);
    GameManager* game = GameManager::Instance();
    game->StartPvP(pvpType, *found);
    game->ShowModeDamageMeter(eGameType::PvP, 1);
}

void PvPItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    // Confirming the nickname only tells the player that PvP is now open; the search is not
    // resumed and has to be pressed again.
    if (messageBoxType == eMessageBoxType::SettingUserInfo && result == eMessageBoxResult::Confirm)
        Toast::Show(eToastType::NormalMessage, Locale::Text("PvP 참여가 가능합니다."), 0, Toast::DEFAULT_TIME);
}

// ---- the tab

namespace {
// The row index of each ladder; rows 0 and 8 stay unused.
constexpr ePvPType kRowLadder[PvPMenu::ROW_COUNT] = {
    ePvPType::Max,         ePvPType::Normal,      ePvPType::Season,   ePvPType::BeginnerDaily, ePvPType::IntermediateDaily,
    ePvPType::ExpertDaily, ePvPType::MasterDaily, ePvPType::ProDaily, ePvPType::Max};
// Rows 3 to 6 show while the highest forest stage is within their bound.
bool RowShown(int row, int s) {
    // Only upper bounds count, so higher tiers stay visible as a preview. At stage 3000 row 3 is
    // hidden and rows 4 to 6 show, but InTier lets only row 4 search. From 100000 on, row 7 is the
    // one daily row left.
    switch (row) {
        case 3: return s < 1000;
        case 4: return s <= 4999;
        case 5: return s <= 19999;
        case 6: return s <= 99999;
        default: return true;
    }
}
}  // namespace

void PvPMenu::Awake() {
    // Builds only what is not there yet; the row loop below likewise fills just the empty slots.
    if (!list.panel) {
        list = ItemWindowParts::MakeList(gameObject(), "Panel", 1);
        // The rows in 700 x 120 cells in the tab's view below the battle menu's top buttons (y -25 to -460).
        list.panel->baseClipRegion = {0, -242.5f, 720, 435};
        list.grid->cellWidth = 700;
        list.grid->cellHeight = 120;
        // With a 120 high row centred on the grid's origin, the first row's top edge lies at -85 +
        // 60 = -25, the upper edge of the clip region.
        widgets::Layout::Place(list.GridObject(), {0, -85});
    }
    for (int i = 0; i < ROW_COUNT; ++i)
        if (!pvpItem[i])
            pvpItem[i] = engine::GameObject::Create(Format::Str("PvPItem{0}", i), list.GridObject())->AddComponent<PvPItem>();
}

// Rows 1, 2 and 7 show for any player, while rows 3 to 6 are left to UpdateItem because they
// depend on the stage. Needs the list and rows made in Awake.
void PvPMenu::Init() {
    ContentPanel::Fit(list.panel.get());
    pvpItem[0]->SetHide();
    pvpItem[1]->Init(ePvPType::Normal, this);
    pvpItem[2]->Init(ePvPType::Season, this);
    pvpItem[8]->SetHide();
    pvpItem[7]->Init(ePvPType::ProDaily, this);
    UpdateItem();
    UpdatePanelSize();
    ContentPanel::Follow(list.panel, subscribed_);
}

void PvPMenu::UpdatePanelSize() { ContentPanel::Update(list.panel.get()); }

// Can be called again after the player's stage has risen; a row whose bound has been passed is
// then hidden.
void PvPMenu::UpdateItem() {
    const int s = MaxForestStage();
    for (int i = 3; i <= 6; ++i) {
        if (RowShown(i, s))
            pvpItem[i]->Init(kRowLadder[i], this);
        else
            pvpItem[i]->SetHide();
    }
}

void PvPMenu::ResetView() {
    if (resetViewCount++ > 0) return;  // the player's scroll stays on later visits
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
    if (widgets::Panel* p = list.panel.get()) Util::ResetView(p);
}

void PvPMenu::ShowQuestArrow() {
    // The arrow is only for a visible tab, and row 3 is the beginner ladder.
    if (!gameObject()->activeInHierarchy() || MissionManager::GetCurrentMissionID() != eMissionID::BeginnerPvP) return;
    PvPItem* beginner = pvpItem[3].get();
    if (beginner && beginner->searchButton) SelectArrow::DoShow(beginner->searchButton->gameObject(), 300);
}

void PvPMenu::BattleUpdate() {
    if (!gameObject()->activeInHierarchy()) return;
    // Time adds up only while the tab is visible. The tick that finds 30 seconds reached asks for
    // the standing and starts again from 0.
    if (sumTime < STANDING_SECONDS) {
        sumTime += GameManager::Instance()->GetDeltaTime(false);
    } else {
        sumTime = 0;
        if (UserData* user = DataManager::Instance()->userData.get()) user->userSaveData.UpdateMyPvPInfo();
    }
    for (const auto& row : pvpItem)
        if (PvPItem* r = row.get()) r->BattleUpdate();
}

// The state is kept even when no menu exists. Enabling also switches on daily rows that are closed
// to the player; their next UpdateButton turns them off again, and until then the click handler's
// tier test refuses the search.
void PvPMenu::SetButtonEnable(bool enable) {
    buttonEnabled = enable;
    if (PvPMenu* menu = Instance())
        for (const auto& row : menu->pvpItem)
            if (PvPItem* r = row.get()) r->SetButtonEnable(enable);
}

void PvPMenu::SetRefreshButtonEnable(bool enable) {
    for (const auto& row : pvpItem)
        if (PvPItem* r = row.get()) r->SetRefreshButtonEnable(enable);
}

PvPItem* PvPMenu::Row(ePvPType pvpType) const {
    for (const auto& row : pvpItem) {
        PvPItem* r = row.get();
        // An uninitialised row still carries the default type Normal, so without the inited test
        // row 0 could be returned for the normal ladder. The activeSelf test drops tier rows that
        // are hidden now but kept their type.
        if (r && r->inited && r->pvpType == pvpType && r->gameObject()->activeSelf()) return r;
    }
    return nullptr;
}

void PvPMenu::SearchPvP(ePvPType pvpType) {
    // Takes the same path as a click, with all its checks; a ladder without a shown row is
    // ignored.
    if (PvPItem* row = Row(pvpType)) row->OnClick_SearchPvP();
}
