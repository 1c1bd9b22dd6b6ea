/*
 * Drives one row of the battle tab: it creates the parts that are not set yet, refreshes ranking
 * and remaining time periodically, and starts battles. A search runs from OnClick_Search, by way
 * of a message box where one is needed, to DoSearch and the delayed ShowProgress; from there the
 * OnResult for server replies sends each next request when the one before succeeded. The OnResult
 * for message boxes starts the search on a confirmation and enables the hub again after the
 * progress window. The battleType set by Init decides which titles, checks and windows apply.
 */
#include "guild/battle/GuildBattleItem.h"

#include "battle/GameManager.h"
#include "battlemenu/CommonData.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Time.h"
#include "guild/GuildMenuBattle.h"
#include "guild/UserGuildData.h"
#include "guild/battle/SearchGuildBattleProgress.h"
#include "itemui/ItemWindowParts.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
// The rank that stands for not taking part; UpdateInfo also falls back to it when no ranking can
// be read.
constexpr int NOT_RANKED = 9999;
constexpr const char* SHOW_PROGRESS = "GuildBattleItem.ShowProgress";
constexpr eGuildBattleSearchType kSearchForBattle = static_cast<eGuildBattleSearchType>(0);  // GuildBattle

UserData* Player() { return DataManager::Instance()->userData.get(); }

void WorldMapToast(std::string_view key) {
    Toast::Show(eToastType::WorldMapMessage, Locale::Text(key), 0, Toast::DEFAULT_TIME);
}

// True means offline, with the toast already shown, so a caller just returns.
bool NoConnection() {
    if (net::Reachability::IsReachable()) return false;
    Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, Toast::DEFAULT_TIME);
    return true;
}

// Builds a fresh UserData from each record, in the same order; the returned shared pointers own
// them.
std::vector<std::shared_ptr<UserData>> Players(const std::vector<SaveDataClass>& records) {
    std::vector<std::shared_ptr<UserData>> players;
    for (const SaveDataClass& record : records) players.push_back(std::make_shared<UserData>(record));
    return players;
}

// The raw pointers own nothing: they stay valid only while a shared pointer to the same players is
// held elsewhere, as in the row's lists.
std::vector<UserData*> Raw(const std::vector<std::shared_ptr<UserData>>& users) {
    std::vector<UserData*> out;
    for (const auto& u : users) out.push_back(u.get());
    return out;
}

}  // namespace

void GuildBattleItem::OnAttached() { MakeMissingParts(); }

// Parts already set are kept, so a second call creates nothing new and just repeats the placement.
// The button container has to exist before the search, refresh and help buttons, which are its
// children.
void GuildBattleItem::MakeMissingParts() {
    engine::GameObject* root = gameObject();
    engine::Ref<GuildBattleItem> self(this);
    // Turns a member function into a click handler that looks the row up through the Ref at click
    // time and does nothing if it is gone.
    auto on = [self](void (GuildBattleItem::*handler)()) {
        return [self, handler] {
            if (GuildBattleItem* row = self.get()) (row->*handler)();
        };
    };
    if (!icon) icon = P::Sprite(root, "Icon");
    if (!title) title = P::Label(root, "Title");
    if (!info) info = P::Label(root, "Info");
    if (!buttonContainer) buttonContainer = P::Object(root, "ButtonContainer");
    if (!searchButton) {
        searchButton = P::Button(buttonContainer.get(), "Search", on(&GuildBattleItem::OnClick_Search));
        search = P::Label(searchButton->gameObject(), "Label");
    }
    if (!refreshButton) refreshButton = P::Button(buttonContainer.get(), "Refresh", on(&GuildBattleItem::OnClick_Refresh));
    // The help button has no field of its own, so its child name serves as the test here and as
    // the way to find it for placing below.
    if (!buttonContainer->FindChild("Help")) P::Button(buttonContainer.get(), "Help", on(&GuildBattleItem::OnClick_Help));
    if (!teamSettingObject) teamSettingObject = P::Button(root, "Team", on(&GuildBattleItem::OnClick_Team))->gameObject();
    // The search and refresh buttons one above the other on the right, help beside them, the team button
    // under the row's texts on the left.
    namespace L = widgets::Layout;
    L::Place(buttonContainer.get(), {230, 0});
    L::Place(searchButton->gameObject(), {0, 25}, {170, 50});
    L::Place(refreshButton->gameObject(), {0, -28}, {170, 46});
    L::Place(buttonContainer->FindChild("Help"), {-125, 25}, {60, 50});
    L::Place(teamSettingObject.get(), {-240, -30}, {150, 46});
}

// The type is stored first because SetEnable reads it. The guild experience kind is not fought, so
// its row hides both the button container and the team button.
void GuildBattleItem::Init(eGuildBattleType type) {
    battleType = type;
    const std::string name = Util::GetGuildBattleName(type);
    const bool fought = type != eGuildBattleType::GuildExperience;
    if (type == eGuildBattleType::RepresentativeHero)
        P::SetText(title, Format::Str("{0} 20 vs 20", name));
    else if (type == eGuildBattleType::Elite)
        P::SetText(title, Format::Str("{0} 4 vs 4", name));
    else
        P::SetText(title, Format::Str("{0}", name));
    P::SetActive(buttonContainer, fought);
    P::SetActive(teamSettingObject, fought);
    P::SetText(search, Locale::Text("검색"));
    SetEnable(true);
    SetEnableRefreshButton(true);
    // Stands in until the first UpdateInfo replaces it with the real ranking and time.
    P::SetText(info, Format::Str("{0}: {1}", Locale::Text("현재 길드 순위"), Locale::Text("미참여")));
}

// Passing true is a request, not a guarantee: an elite row stays disabled while there is no guild
// data or CanEliteBattle() says no. Passing false disables any kind.
void GuildBattleItem::SetEnable(bool enable) {
    bool on = enable;
    if (on && battleType == eGuildBattleType::Elite) {
        const UserGuildData* guild = GetGuildData();
        on = guild && guild->CanEliteBattle();
    }
    P::SetEnabled(searchButton, on);
}

void GuildBattleItem::SetEnableRefreshButton(bool enable) { P::SetEnabled(refreshButton, enable); }

void GuildBattleItem::UpdateInfo() {
    const GuildMenuBattle* hub = GuildMenuBattle::Live();
    const auto kind = static_cast<size_t>(battleType);
    const std::vector<int>* rankings = hub ? &hub->GetCurrentBattleInfo().rankRanking : nullptr;
    // The battle kind's numeric value is the index into the rankings. No hub, or a list too short
    // for this kind, counts as not ranked instead of reading past the end.
    const int r = rankings && kind < rankings->size() ? (*rankings)[kind] : NOT_RANKED;
    currentRanking = r == NOT_RANKED ? Format::Str("{0}: {1}", Locale::Text("현재 길드 순위"), Locale::Text("미참여"))
                                     : Format::Str("{0}: {1}{2}", Locale::Text("현재 길드 순위"), r, Util::GetRankInfoName(r));
    const CommonData* common = DataManager::Instance()->commonData.get();
    P::SetText(info, Format::Str("{0}, {1}: {2}", currentRanking, Locale::Text("남은 시간"),
                                 common ? common->guildBattleInfo.GetRemainTime(battleType) : std::string("-")));
}

void GuildBattleItem::FixedUpdate() {
    // Ticks go on only in frames whose count is a multiple of 60, such as 120 and 180, about once
    // a second at 60 frames per second. Init does not set inited: SetInited must be called before
    // the row refreshes itself.
    if (engine::Time::frameCount() % 60 != 0 || !inited || !GameManager::inited) return;
    const UserGuildData* guild = GetGuildData();
    if (guild && guild->IsJoinedGuild()) UpdateInfo();
}

// Points into the player's own data, so the caller must not delete it; null when there is no
// player yet.
UserGuildData* GuildBattleItem::GetGuildData() const {
    UserData* user = Player();
    return user ? &user->userGuildData : nullptr;
}

std::vector<UserData*> GuildBattleItem::GetAllyList() const { return Raw(allyList); }
std::vector<UserData*> GuildBattleItem::GetOpponentList() const { return Raw(opponentList); }

// Without a kept search the result is an empty list, not an error.
std::vector<int> GuildBattleItem::GetOpponentPositionList() const {
    return battleData ? battleData->opponentPosition.positionList : std::vector<int>{};
}

// Both old lists go to Release before they are rebuilt, so pointers taken earlier from GetAllyList
// or GetOpponentList must not be used after this call. Allies are built for the elite battle
// alone.
void GuildBattleItem::SetBattleData(const SearchGuildBattleResultClass& result) {
    GuildMenuBattle::Release(opponentList);
    GuildMenuBattle::Release(allyList);
    battleData = result;
    opponentList = Players(result.opponent);
    if (battleType == eGuildBattleType::Elite) allyList = Players(result.ally);
}

void GuildBattleItem::ClearBattleData() {
    GuildMenuBattle::Release(allyList);
    GuildMenuBattle::Release(opponentList);
    battleData.reset();
}

// ---- buttons

void GuildBattleItem::OnClick_Refresh() {
    // While a message box is open the touch is dropped before the sound; the other buttons of the
    // row start the same way.
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    if (NoConnection()) return;
    GuildMenuBattle* hub = GuildMenuBattle::Instance();
    // Switched off before the request goes out, so that the button is already disabled while the
    // answer is pending.
    hub->SetRefreshButtonEnable(false);
    hub->RefreshCurrentBattleInfo();
}

void GuildBattleItem::OnClick_Help() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    std::string text;
    // Kinds other than these two have no help text and return without opening a box.
    if (battleType == eGuildBattleType::RepresentativeHero)
        text = Locale::Text("길드 대표 영웅전은 각 길드원이 설정한 대표 캐릭터들로 전투가 진행되며 시즌당 3일간 진행됩니다.");
    else if (battleType == eGuildBattleType::Elite)
        text = Locale::Text(
            "길드 마스터가 길드 마스터 포함 길드 정예전을 함께할 길드 정예 멤버 3명을 선택하고, 월드맵 보스전의 아군 구성과 같은 "
            "4명의 스테이지 배치 영웅들이 전투 시 배치되어 최대 36:36으로 전투가 진행됩니다.\r\n길드 정예전은 길드 마스터 및 길드 "
            "마스터가 선택된 3명이 길드전을 진행할 수 있으며, 길드 정예 멤버는 시즌이 끝나면 다시 설정해야합니다.\r\n설정 후 시즌 "
            "도중 정예 멤버가 길드에서 탈퇴되면 다음 시즌 동안 남아있는 정예 멤버들로만 전투가 가능합니다.\r\n매 시즌은 4일 동안 "
            "진행되며, 보상은 길드포인트와 축복의 보석이 전체 길드원들에게 지급됩니다.\r\n전투를 수행한 정예 멤버들은 길드원들에게 "
            "지급된 축복의 보석 갯수가 10% 이상 더 지급됩니다.");
    else
        return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK, text);
}

// Opens the elite squad window or the formation window by kind. Neither window's result is handled
// in OnResult, so closing them starts nothing.
void GuildBattleItem::OnClick_Team() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    if (battleType == eGuildBattleType::Elite)
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildEliteBattleSquad);
    else if (battleType == eGuildBattleType::RepresentativeHero)
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildBattleFormation);
}

void GuildBattleItem::OnClick_Search() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    if (NoConnection()) return;
    const UserGuildData* guild = GetGuildData();
    if (!guild || (battleType != eGuildBattleType::Elite && battleType != eGuildBattleType::RepresentativeHero)) return;
    // Four members are refused with the toast, five pass.
    if (guild->GetGuildMemberList().size() < static_cast<size_t>(MIN_MEMBERS)) {
        WorldMapToast(Locale::Key("길드원 5명 이상이 필요합니다."));
        return;
    }
    // The elite battle skips the local ticket test below and leaves it to the server's
    // CheckDoGuildBattle. With a squad already chosen the search starts at once; otherwise the
    // selection window opens, and confirming it leads to DoSearch.
    if (battleType == eGuildBattleType::Elite) {
        if (!guild->guildInfo.eliteSquad.empty())
            DoSearch();
        else
            MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildEliteBattleSelectMember);
        return;
    }
    // Answers from local data without a request; the server still checks again at the start of the
    // chain.
    if (guild->guildInfo.battleTicketCount == 0) {
        WorldMapToast(Locale::Key("길드 전투 참여 티켓이 없습니다."));
        return;
    }
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildBattleSearch, kSearchForBattle);
}

// ---- the chain that starts a battle

void GuildBattleItem::DoSearch() {
    // The hub stays off from here through the whole chain, until the progress window reports any
    // result to OnResult.
    GuildMenuBattle::Instance()->SetEnable(false);
    engine::Ref<GuildBattleItem> self(this);
    Invoke(SHOW_PROGRESS, SHOW_PROGRESS_DELAY, [self] {
        if (GuildBattleItem* row = self.get()) row->ShowProgress();
    });
}

void GuildBattleItem::ShowProgress() {
    // The window is shown before the request is sent because OnResult looks up its instance to
    // report a failure there.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SearchGuildBattleProgress);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::CheckDoGuildBattle);
}

// Each success sends the next request, and each failure writes its text into the progress window
// and ends the chain. That window may be absent: its uses test for null, and a successful chain
// then still starts the battle.
void GuildBattleItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    const bool ok = result == eServerResult::OK;
    SearchGuildBattleProgress* progress = SearchGuildBattleProgress::Instance();
    auto fail = [progress](std::string_view key) {
        if (progress) progress->DoComplete(Locale::Text(key));
    };
    switch (apiType) {
        case eServerAPIType::CheckDoGuildBattle: {
            if (!ok) return fail(Locale::Key("길드 배틀 티켓이 없습니다."));
            RequestSearchGuildBattleClass request;
            const UserGuildData* guild = GetGuildData();
            request.guildNo = guild ? guild->guildInfo.guildNo : 0;
            request.battleType = battleType;
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SearchGuildBattle, request.ToJson());
            return;
        }
        case eServerAPIType::SearchGuildBattle: {
            CancelInvoke();
            // An OK reply without a readable record is treated like a failed search.
            const auto* found = ok ? WWWRecord<SearchGuildBattleResultClass>(data) : nullptr;
            if (!found) return fail(Locale::Key("점수가 너무 높거나 낮아 상대 길드를 찾을 수 없습니다."));
            // Kept before the ticket is consumed, so the opponents are ready when the battle
            // starts. If the consumption then fails, this search result remains stored although no
            // battle begins.
            SetBattleData(*found);
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::ConsumeGuildBattleTicket);
            return;
        }
        case eServerAPIType::ConsumeGuildBattleTicket:
            if (!ok) return fail(Locale::Key("에러가 발생했습니다."));
            // The local ticket count is touched only after the server has confirmed, so a failed
            // request costs nothing on this side.
            if (UserGuildData* guild = GetGuildData()) guild->ConsumeBattleTicket();
            GameManager::Instance()->StartGuildBattle(battleType);
            if (progress) progress->DoClose();
            return;
        default: return;
    }
}

// The two windows that lead to a search count only when confirmed, while the progress window
// enables the hub whatever its result, so a failed search does not leave the tab disabled.
void GuildBattleItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if ((messageBoxType == eMessageBoxType::GuildBattleSearch || messageBoxType == eMessageBoxType::GuildEliteBattleSelectMember) &&
        result == eMessageBoxResult::Confirm) {
        DoSearch();
    } else if (messageBoxType == eMessageBoxType::SearchGuildBattleProgress) {
        GuildMenuBattle::Instance()->SetEnable(true);
    }
}
