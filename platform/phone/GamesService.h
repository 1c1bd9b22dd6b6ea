#pragma once
// The platform games service, as a stand-in: sign-in (the service's own and the platform's general
// local-user sign-in), the signed-in player's id, name and signed token, achievement and score reports,
// and the service's own views. Main thread only; answers arrive later through engine::MainThread::Post.
// Each device has its own player (derived from the device identifier, so the same on every run of one
// data folder); the token is the service's signature of the id with its key, which a game server holds
// too and checks before it believes the id.
#include <functional>
#include <string>
#include <vector>

#include "phone/Outcome.h"

namespace phone {

enum class SignInStatus { Success, Canceled, Failed };

struct AchievementReport {
    std::string id;
    double progress;
};

struct ScoreReport {
    std::string boardId;
    long long score;
};

class GamesService {
public:
    static void Activate(bool debugLog);  // makes it the platform's active social service
    static bool IsActive();

    static void Authenticate(std::function<void(SignInStatus)> done);  // the service's own sign-in
    static void AuthenticateLocalUser(std::function<void(bool ok)> done);  // the platform's general sign-in
    static bool IsSignedIn();
    static std::string PlayerId();    // empty while nobody is signed in
    static std::string PlayerName();  // empty while nobody is signed in
    // The service's proof of PlayerId(): empty while nobody is signed in or no key is set.
    static std::string PlayerToken();
    // The signature a token of that id carries under that key (what a server compares).
    static std::string TokenFor(const std::string& key, const std::string& playerId);
    static void SetSigningKey(std::string key);  // the service's key, from the run's settings

    static void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done = {});
    static void ReportScore(long long score, const std::string& boardId, std::function<void(bool)> done = {});
    static void ShowAchievementsView();
    static void ShowLeaderboardView();

    // Set by tests and the headless run.
    static void SetSignInOutcome(Outcome outcome);           // for Authenticate
    static void SetLocalUserSignInOutcome(Outcome outcome);  // for AuthenticateLocalUser
    // Who signs in (default: the device's own player, "Player").
    static void SetPlayer(std::string id, std::string name);
    static const std::vector<AchievementReport>& Achievements();
    static const std::vector<ScoreReport>& Scores();
    static const std::vector<std::string>& OpenedViews();  // "achievements", "leaderboard"
    static void Reset();
};

}  // namespace phone
