#pragma once
// The platform games service: the sign-in at launch (the start screen waits for it to end, well or not),
// the signed-in player's id, the stage-clear achievements and leaderboard score, and the service's own
// views. The ids come from the deployment configuration, one set per edition.
#include <string>

#include "codec/Enum.h"
#include "core/Singleton.h"
#include "phone/GamesService.h"

#define E_ARCHIVEMENT_TYPE(X) \
    X(STAGE_CLEAR_10, 0) X(STAGE_CLEAR_50, 1) X(STAGE_CLEAR_100, 2) X(STAGE_CLEAR_300, 3) X(STAGE_CLEAR_500, 4)
CODEC_ENUM(eArchivementType, int, E_ARCHIVEMENT_TYPE)

#define E_LEADER_BOARD_TYPE(X) X(STAGE_CLEAR_RANKING, 0)
CODEC_ENUM(eLeaderBoardType, int, E_LEADER_BOARD_TYPE)

class GPGSManager : public SingletonMono<GPGSManager> {
public:
    bool finishLogin = false;  // the sign-in attempt has ended; set once per run

    void Init();     // makes the games service the active one and signs in
    void DoLogin();  // also the account settings' login button
    // The answer of the service's own sign-in; after a failure one more try through the platform's
    // general sign-in, behind the loading spinner.
    void ProcessAuthentication(phone::SignInStatus status);
    void DoLogout() {}

    std::string GetID() const;  // "" while nobody is signed in
    std::string GetToken() const;  // the service's proof of GetID(), sent with it ("" signed out)
    bool IsLogon() const { return !GetID().empty(); }
    std::string GetName() const;

    std::string GetArchivementID(eArchivementType type) const;  // "" outside the five types
    void ReportArchivement(eArchivementType type);              // only while signed in
    std::string GetRankingID() const;  // the board of the edition and the server group
    std::string GetLeaderBoardID(eLeaderBoardType type) const;
    void ReportScore(eLeaderBoardType type, long long score);  // only while signed in
    void ShowArchivement();
    void ShowLeaderBoard();

private:
    void ShowNeedLogin();
};
