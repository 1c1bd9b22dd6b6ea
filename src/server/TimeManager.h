#pragma once
// The server clock: the last server time received plus the play time counted since. Every game time
// (rewards, timers, seasons, mail expiry, the save's time texts) follows it once the game is initialised.
// It asks for the time at start-up and when the app returns from the background, holding the game behind
// the server-sync window in the latter case.
#include <chrono>
#include <string>

#include "core/Singleton.h"
#include "core/UtilTime.h"
#include "server/eLoadingDataResult.h"
#include "server/iWWWResult.h"

class TimeManager : public SingletonMono<TimeManager>, public iWWWResult {
public:
    static constexpr double WWW_TIMEOUT_SECONDS = 20.0;  // the request layer's transfer time-out
    static inline Util::DateTime serverTime{};  // the server time last received
    // Seconds counted since serverTime was received. A double: a float's steps of 0.02 s round away from
    // their length within hours (minutes off after a day of play), and the saves are stamped with this.
    static inline double playTime = 0.0;

    bool needToResume = false;                           // the pending request was made on a return to the foreground
    eLoadingDataResult result = eLoadingDataResult::Loading;  // Loading while a time request is pending
    std::string tmpTime;                                 // the last time text received

    // serverTime + playTime as "yyyy-MM-dd HH:mm:ss".
    std::string Now() const { return NowText(); }
    // The same text without a copy; it stays valid until the clock is read again.
    const std::string& NowText() const;
    // Asks the server for the time; with needToResume it may hold the game behind the sync window.
    void DoPing(bool needToResume);
    bool CanOpenSyncToServerWindow() const;

    // Sets the clock from a time text (a time reply, or the heartbeat before the game is initialised).
    static void SetServerTime(const std::string& timeText);

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    // A time request that fails (or gets no answer) is sent again after 1, 2, 4, 8 s and then every 16 s;
    // after MAX_QUIET_RETRIES failures the connection-error popup shows while the retries go on.
    static constexpr int MAX_QUIET_RETRIES = 4;
    static constexpr float MAX_RETRY_DELAY = 16.0f;
    int failedPings = 0;             // failures since the last DoPing
    bool shownConnectError = false;  // this manager opened the connection-error popup
    // Real seconds after which a time request that got no answer at all counts as failed; the transfer
    // time-out ends every other request sooner.
    static inline double pingPatienceSeconds = WWW_TIMEOUT_SECONDS + 5.0;

protected:
    void FixedUpdate() override;

private:
    void SendPing();
    void RetryLater();
    bool waiting_ = false;  // a time request is in flight
    std::chrono::steady_clock::time_point sentAt_{};
    // The last text Now() formatted and the second it names.
    mutable std::string nowText_;
    mutable std::chrono::local_seconds nowSecond_{};
};
