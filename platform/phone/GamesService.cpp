/*
 * Simulates sign-in and reporting on one shared State. The sign-in calls post their configured
 * outcome through Later, and signedIn changes only when that answer runs. Until then the player's
 * id, name and token are empty, and reports and views are not recorded. Reports are stored at
 * once, while their callbacks still come later.
 */
#include "phone/GamesService.h"

#include <memory>

#include "codec/Hmac.h"
#include "engine/SystemInfo.h"
#include "phone/Later.h"

namespace phone {
namespace {

struct State {
    // Goes along with each posted answer. Reset puts a new one in its place, so answers posted
    // before a Reset carry a different token from those posted after it.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool active = false;
    bool debugLog = false;
    bool signedIn = false;
    std::string playerId;  // "": the device's own player
    std::string signingKey;
    std::string playerName = "Player";
    Outcome signIn, localSignIn;
    std::vector<AchievementReport> achievements;
    std::vector<ScoreReport> scores;
    std::vector<std::string> views;
};

State& S() {
    static State state;
    return state;
}

// The result is fixed when the report is made: a sign-in that completes before the callback runs
// does not turn a refused report into an accepted one.
void Answer(std::function<void(bool)> done, bool ok) {
    Later::Post(1, 0, S().alive, [done = std::move(done), ok] {
        if (done) done(ok);
    });
}

}  // namespace

void GamesService::Activate(bool debugLog) {
    S().active = true;
    S().debugLog = debugLog;
}

bool GamesService::IsActive() { return S().active; }

void GamesService::Authenticate(std::function<void(SignInStatus)> done) {
    // Copied now, so a later SetSignInOutcome does not affect a sign-in already under way.
    Outcome outcome = S().signIn;
    Later::Post(outcome, S().alive, [outcome, done = std::move(done)] {
        // Set before the callback, which can therefore read PlayerId at once. A failed or
        // cancelled repeat keeps an earlier sign-in.
        S().signedIn = S().signedIn || outcome.result == Result::Succeed;
        SignInStatus status = outcome.result == Result::Succeed  ? SignInStatus::Success
                              : outcome.result == Result::Cancel ? SignInStatus::Canceled
                                                                 : SignInStatus::Failed;
        if (done) done(status);
    });
}

void GamesService::AuthenticateLocalUser(std::function<void(bool ok)> done) {
    Outcome outcome = S().localSignIn;
    Later::Post(outcome, S().alive, [outcome, done = std::move(done)] {
        bool ok = outcome.result == Result::Succeed;
        S().signedIn = S().signedIn || ok;
        if (done) done(ok);
    });
}

bool GamesService::IsSignedIn() { return S().signedIn; }
// An id given to SetPlayer wins; otherwise it is "g" and the first 20 hex digits of the digest, 21
// characters in all.
std::string GamesService::PlayerId() {
    if (!S().signedIn) return {};
    if (!S().playerId.empty()) return S().playerId;
    // The device identifier itself stays on the device: the player id is a one-way digest of it.
    std::string seed = "games-player:";
    seed += engine::SystemInfo::deviceUniqueIdentifier();
    std::string id = "g";
    id += codec::Sha256Hex(seed).substr(0, 20);
    return id;
}

std::string GamesService::PlayerToken() {
    const std::string id = PlayerId();
    return id.empty() || S().signingKey.empty() ? std::string() : TokenFor(S().signingKey, id);
}

std::string GamesService::TokenFor(const std::string& key, const std::string& playerId) {
    // The prefix is part of the signed text: id "g1" is signed as "games-player-token:g1", so a
    // checker must build the same string.
    std::string signed_ = "games-player-token:";
    signed_ += playerId;
    return codec::HmacSha256Hex(key, signed_);
}

void GamesService::SetSigningKey(std::string key) { S().signingKey = std::move(key); }
std::string GamesService::PlayerName() { return S().signedIn ? S().playerName : std::string(); }

void GamesService::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) {
    bool ok = S().signedIn;
    if (ok) S().achievements.push_back({achievementId, progress});
    Answer(std::move(done), ok);
}

void GamesService::ReportScore(long long score, const std::string& boardId, std::function<void(bool)> done) {
    bool ok = S().signedIn;
    if (ok) S().scores.push_back({boardId, score});
    Answer(std::move(done), ok);
}

void GamesService::ShowAchievementsView() {
    if (S().signedIn) S().views.push_back("achievements");
}

void GamesService::ShowLeaderboardView() {
    if (S().signedIn) S().views.push_back("leaderboard");
}

void GamesService::SetSignInOutcome(Outcome outcome) { S().signIn = std::move(outcome); }
void GamesService::SetLocalUserSignInOutcome(Outcome outcome) { S().localSignIn = std::move(outcome); }

void GamesService::SetPlayer(std::string id, std::string name) {
    S().playerId = std::move(id);
    S().playerName = std::move(name);
}

const std::vector<AchievementReport>& GamesService::Achievements() { return S().achievements; }
const std::vector<ScoreReport>& GamesService::Scores() { return S().scores; }
const std::vector<std::string>& GamesService::OpenedViews() { return S().views; }
// Clears the signing key too, so PlayerToken stays empty until a key is set again and a sign-in
// succeeds.
void GamesService::Reset() { S() = State{}; }

}  // namespace phone
