#pragma once
// The web-server watchdog: every checkTime seconds it probes the web server in use; when that one does not
// answer it fetches the list of web servers from the bootstrap page, probes them and switches the
// game-server base address to one that answers. Probes and the list fetch run on a worker thread while a
// routine waits for them frame by frame, so the game never stops for the network.
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/Routine.h"

class WebServerManager : public SingletonMono_Destroyable<WebServerManager> {
public:
    static constexpr float MIN_CHECK_TIME = 30.0f;  // the period is never shorter
    static constexpr long PROBE_TIMEOUT_MS = 3000;

    float checkTime = MIN_CHECK_TIME;        // period between probes of the web server in use
    static inline float waitForCheckDelay = 0.0f;  // must run out before the period counts again

    void Init();  // starts the watchdog routine; it runs until the manager is destroyed
    void SetCheckTime(float seconds) { checkTime = seconds < MIN_CHECK_TIME ? MIN_CHECK_TIME : seconds; }
    static void SetWaitCheckDelay(float seconds) { waitForCheckDelay = seconds; }

    // Blocking; for worker threads. Any response with a non-error status within 3000 ms counts.
    static bool CheckConnectWeb(const std::string& url);
    // Blocking; for worker threads. The whole body, or "" on any error or time-out.
    static std::string GetWebPage(const std::string& url);
    // The game-server base address on a candidate web server: the configured scheme, the candidate host
    // and the path of the address in use; none when the candidate's host is not allowed.
    static std::optional<std::string> GetServerURL(const std::string& candidate);

    int probesMade = 0;     // probes started in this run (in use and candidates)
    int switchesMade = 0;   // address changes made in this run

private:
    engine::Routine coCheckWebServer();
    bool running_ = false;
};
