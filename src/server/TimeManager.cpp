#include "server/TimeManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/GameManager.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "guild/GuildMenuMain.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "social/Notice.h"
#include "social/chat/ChatManager.h"
#include "store/StoreUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/SyncToServer.h"

static_assert(TimeManager::WWW_TIMEOUT_SECONDS * 1000 == WWWManager::REQUEST_TIMEOUT_MS);

namespace {

// A step as the game's clock counts it: the float's shortest decimal (0.02f is 0.02, not 0.0199999996), so
// that the saves' time and the game's clock, which the local server follows, agree after a day of steps.
double StepSeconds(float step) {
    static float last = 0;
    static double decimal = 0;
    if (step != last) {
        char text[32];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, step);
        decimal = ec == std::errc() ? std::strtod(std::string(text, end).c_str(), nullptr) : step;
        last = step;
    }
    return decimal;
}

}  // namespace

const std::string& TimeManager::NowText() const {
    // To the nearest microsecond: a sum of steps a hair short of a whole second still reads as that second.
    auto played = std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(playTime));
    const Util::DateTime now = serverTime + played;
    // The text names the whole second only, and the game asks many times a second: it is formatted once
    // per second that the clock reads.
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    if (nowText_.empty() || second != nowSecond_) {
        // The clock mostly moves on by one second within its minute: then only the text's seconds
        // ("...:ss", its last two digits) change, and formatting the whole text again is the slow part.
        const size_t n = nowText_.size();
        if (n >= 2 && second == nowSecond_ + std::chrono::seconds(1) && nowText_.compare(n - 2, 2, "59") != 0) {
            if (nowText_[n - 1] == '9') {
                nowText_[n - 1] = '0';
                ++nowText_[n - 2];
            } else {
                ++nowText_[n - 1];
            }
        } else {
            nowText_ = Util::ToStringTime(now);
        }
        nowSecond_ = second;
    }
    return nowText_;
}

void TimeManager::SetServerTime(const std::string& timeText) {
    // Replies are checked as they enter; an empty text (a dropped one) leaves the clock as it is.
    if (timeText.empty()) return;
    if (auto time = Util::TryDateTimeParse(timeText)) {
        serverTime = *time;
        playTime = 0.0;
    }
}

void TimeManager::FixedUpdate() {
    playTime += StepSeconds(engine::Time::deltaTime());
    // A reply that answers nobody (an empty object) would leave the clock waiting: count it as a failure.
    if (waiting_ && std::chrono::steady_clock::now() - sentAt_ > std::chrono::duration<double>(pingPatienceSeconds)) {
        waiting_ = false;
        if (result == eLoadingDataResult::Loading) RetryLater();
    }
}

void TimeManager::DoPing(bool resume) {
    needToResume = resume;
    result = eLoadingDataResult::Loading;
    if (GameManager::inited && CanOpenSyncToServerWindow() && !SyncToServer::Instance()->IsShow() && needToResume)
        MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::SyncToServer);
    failedPings = 0;
    CancelInvoke("RetryPing");
    SendPing();
}

void TimeManager::SendPing() {
    waiting_ = true;
    sentAt_ = std::chrono::steady_clock::now();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetServerTime);
}

void TimeManager::RetryLater() {
    ++failedPings;
    if (failedPings > MAX_QUIET_RETRIES && !shownConnectError && !SystemPopupManager::isShow) {
        shownConnectError = true;
        SystemPopupManager::Instance()->Show(eSystemPopupType::ErrorConnectToServer, "", "", "", "", "");
    }
    float delay = std::min(MAX_RETRY_DELAY, std::ldexp(1.0f, std::min(failedPings, 8) - 1));
    Invoke("RetryPing", delay, [this] {
        if (result == eLoadingDataResult::Loading) SendPing();
    });
}

void TimeManager::OnResult(eServerAPIType apiType, eServerResult reply, const std::any& data) {
    if (apiType != eServerAPIType::GetServerTime) return;
    waiting_ = false;
    if (reply != eServerResult::OK) {
        if (result == eLoadingDataResult::Loading) RetryLater();
        return;
    }
    const std::string text = WWWText(data);
    if (text.empty() || !Util::ReadTimeText(text, "GetServerTime")) {
        // A reply that is not a time is a failed one: the clock keeps its time and the ping is retried.
        if (result == eLoadingDataResult::Loading) RetryLater();
        return;
    }
    playTime = 0.0;
    tmpTime = text;
    SetServerTime(tmpTime);
    result = eLoadingDataResult::Done;
    CancelInvoke("RetryPing");
    if (shownConnectError) {
        shownConnectError = false;
        if (SystemPopupManager::isShow && SystemPopupManager::Instance()->popup == eSystemPopupType::ErrorConnectToServer)
            SystemPopupManager::Instance()->Close();
    }
    if (needToResume) SyncToServer::Instance()->Close();
}

bool TimeManager::CanOpenSyncToServerWindow() const {
    if (!GameManager::inited || SystemPopupManager::isShow) return false;
    if (ChatManager::IsShow()) return false;  // the player may be typing
    if (GuildMenuMain::IsShowAny()) return false;  // the guild chat too
    if (StoreUI::IsShow()) return false;     // a purchase may be under way
    // An open notice, and one closed less than 3 s ago, holds the window back.
    if (const Notice* notice = Notice::Existing(); Notice::isOpened || (notice && notice->isShow)) return false;
    const MessageBoxManager* windows = MessageBoxManager::Instance();
    for (eMessageBoxType type : {eMessageBoxType::Notice, eMessageBoxType::Setting, eMessageBoxType::SettingContact,
                                 eMessageBoxType::SettingNickname, eMessageBoxType::SettingNicknamePay,
                                 eMessageBoxType::SettingUserIcon, eMessageBoxType::SettingUserInfo,
                                 eMessageBoxType::PurchaseConfirm, eMessageBoxType::BillingProgress,
                                 eMessageBoxType::CreateGuild, eMessageBoxType::SearchGuildBattleProgress})
        if (windows->IsShowMessageBox(type)) return false;
    return true;
}
