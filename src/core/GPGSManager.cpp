/*
 * Signs the player in to the platform games service and passes achievements, scores and requests
 * for the service's own views on to it. Init leads to DoLogin, whose answer arrives in
 * ProcessAuthentication; a failure there starts a second attempt before finishLogin is set. The
 * reporting and view methods first ask IsLogon, which rests on GetID being non-empty.
 */
#include "core/GPGSManager.h"

#include "core/DeploymentConfig.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "player/DataManager.h"
#include "ui/Toast.h"

namespace {
// An index past the end of the configured list gives an empty id, so a short list cannot cause an
// out-of-range read.
std::string At(const std::vector<std::string>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : std::string();
}
}  // namespace

void GPGSManager::Init() {
    phone::GamesService::SetSigningKey(DeploymentConfig::Get().gamesServiceKey);
    phone::GamesService::Activate(true);
    DoLogin();
}

void GPGSManager::DoLogin() {
    // The answer may arrive after this object is gone, so the callback holds a Ref and checks it
    // before use.
    engine::Ref<GPGSManager> self(this);
    phone::GamesService::Authenticate([self](phone::SignInStatus status) {
        if (GPGSManager* m = self.get()) m->ProcessAuthentication(status);
    });
}

void GPGSManager::ProcessAuthentication(phone::SignInStatus status) {
    if (status == phone::SignInStatus::Success) {
        finishLogin = true;
        return;
    }
    LoadingManager::Instance()->SetShowIndicator(true);
    engine::Ref<GPGSManager> self(this);
    phone::GamesService::AuthenticateLocalUser([self](bool) {
        // finishLogin is set whatever the second attempt returned, so a failed sign-in still ends
        // the wait. The spinner is hidden outside the check, so it goes away even if this manager
        // no longer exists.
        if (GPGSManager* m = self.get()) m->finishLogin = true;
        LoadingManager::Instance()->SetShowIndicator(false);
    });
}

std::string GPGSManager::GetID() const {
    return phone::GamesService::IsSignedIn() ? phone::GamesService::PlayerId() : std::string();
}

std::string GPGSManager::GetToken() const {
    return phone::GamesService::IsSignedIn() ? phone::GamesService::PlayerToken() : std::string();
}

std::string GPGSManager::GetName() const {
    return phone::GamesService::IsSignedIn() ? phone::GamesService::PlayerName() : std::string();
}

std::string GPGSManager::GetArchivementID(eArchivementType type) const {
    const DeploymentConfig& config = DeploymentConfig::Get();
    const int i = static_cast<int>(type);
    if (i < 0 || i > 4) return "";
    return At(DataManager::IsAnewVersion() ? config.achievementIds : config.originalAchievementIds, i);
}

void GPGSManager::ReportArchivement(eArchivementType type) {
    if (!IsLogon()) return;
    phone::GamesService::ReportProgress(GetArchivementID(type), 100.0);
}

std::string GPGSManager::GetRankingID() const {
    const std::vector<std::string>& boards = DeploymentConfig::Get().leaderboardIds;
    if (DataManager::IsAnewVersion()) return At(boards, 0);
    const int group = DataManager::GetServerGroup();
    // Board 0 is taken by the edition handled above, so groups up to 2 use board 1, groups 3 and 4
    // board 2, and higher groups board 3.
    return At(boards, group <= 2 ? 1 : group <= 4 ? 2 : 3);
}

std::string GPGSManager::GetLeaderBoardID(eLeaderBoardType type) const {
    return type == eLeaderBoardType::STAGE_CLEAR_RANKING ? GetRankingID() : std::string();
}

void GPGSManager::ReportScore(eLeaderBoardType type, long long score) {
    if (!IsLogon()) return;
    phone::GamesService::ReportScore(score, GetLeaderBoardID(type));
}

void GPGSManager::ShowArchivement() {
    if (IsLogon())
        phone::GamesService::ShowAchievementsView();
    else
        ShowNeedLogin();
}

void GPGSManager::ShowLeaderBoard() {
    if (IsLogon())
        phone::GamesService::ShowLeaderboardView();
    else
        ShowNeedLogin();
}

void GPGSManager::ShowNeedLogin() {
    Toast::Show(eToastType::CenterMessage, Locale::Text("구글 플레이 로그인이 필요합니다."), 0, 2.3f);
}
