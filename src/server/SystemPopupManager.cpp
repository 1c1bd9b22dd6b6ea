/*
 * Sends heartbeats and acts on their replies. FixedUpdate times them in play, CheckConnect sends
 * one, and OnResult passes a good reply to ApplyReply, which updates the game state, moves the
 * mail hand-over on and lets DecidePopup choose a popup. finishCheck is the gate shared by all of
 * this: it stays false until the version check passes or a blocking popup is closed, and until
 * then no mails are asked for. isShow stops the timed heartbeats and keeps a second blocking popup
 * from opening over the first. Mails go through granted, saved and deleted, so the server is told
 * to drop them only after a save holding them was stored.
 */
#include "server/SystemPopupManager.h"

#include <fmt/format.h>

#include <string_view>

#include "social/Notice.h"
#include "battle/GameManager.h"
#include "core/DeploymentConfig.h"
#include "core/Global.h"
#include "core/Locale.h"
#include "core/UtilTime.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/StartupRequests.h"
#include "server/TimeManager.h"
#include "server/WWWManager.h"
#include "server/WebServerManager.h"
#include "social/ChatManager.h"
#include "social/MailInfo.h"
#include "ui/SystemMessage.h"
#include "ui/SystemPopup.h"
#include "ui/TipMassageManager.h"
#include "ui/UIManager.h"
#include "widgets/UIRoot.h"
#include "worldmapmodes/WorldMapIsland.h"
#include "worldmapmodes/WorldMapIslandMessage.h"

namespace {

using P = eSystemPopupType;

bool IsInGameMessage(P p) { return p == P::Custom || p == P::Notice || p == P::ShallUpdate || p == P::NewDownload ||
                                   p == P::PrepareServerMaintance; }
bool IsSaveFirst(P p) { return p == P::MustUpdate || p == P::NeedToReLogin || p == P::Block || p == P::ServerMaintance; }
// Used against the server's minimum version, where either degree of being behind forces the
// update.
bool MustDownload(eVersionCompareResultType r) {
    return r == eVersionCompareResultType::HaveToDownload || r == eVersionCompareResultType::ShallYouDownload;
}

// The key starts with the main server, so each server keeps its own last seen chat number.
std::string QuickMessageKey() { return fmt::format("{0}LastQuickMessageNo", DataManager::settedMainServer); }
std::string GuildMessageKey() { return fmt::format("{0}LastGuildMessageNo", DataManager::settedMainServer); }

}  // namespace

// receivedPopupIDList is left as it is, so a server popup already handled does not come back after
// another Init.
void SystemPopupManager::Init() {
    lastRecvData.reset();
    mailHandover.Forget();
    mailDeleteInFlight = false;
    canSendCheckConnect = true;
    sumTimeForCheckConnect = 0.0f;
    finishCheck = false;
    checkConnectCount = 0;
    failedCheckConnects = 0;
    beatInPlay_ = false;
}

void SystemPopupManager::FixedUpdate() {
    // Runs before the early return, so a stored save is noticed and its mails are settled even
    // while a popup is open.
    SettleMails(false);
    // Compared as views, the names' lengths first: the game scene's differs.
    if (std::string_view(engine::SceneManager::ActiveSceneName()) == "Bridge" || isShow || !GameManager::inited) return;
    // The start screen's heartbeats carry no user number, so their island tickets are not the player's:
    // the loaded game asks for its own at once rather than showing none for the first period.
    if (!beatInPlay_) {
        // Repeats at every step until a heartbeat goes out with the game loaded. While a start
        // screen heartbeat is still unanswered, canSendCheckConnect turns the call away.
        CheckConnect(false);
        return;
    }
    if (sumTimeForCheckConnect < CHECK_CONNECT_DELAY) {
        sumTimeForCheckConnect += engine::Time::deltaTime();
        return;
    }
    sumTimeForCheckConnect = 0.0f;
    CheckConnect(false);
}

void SystemPopupManager::CheckConnect(bool forceCheck) {
    // Reset even when the call is turned away below, so the timer tries again a full period later
    // rather than at the next step.
    sumTimeForCheckConnect = 0.0f;
    if (!forceCheck) {
        if (!canSendCheckConnect) return;
        // Set before the request goes out, because an answer given during the call must be able to
        // set it back to true.
        canSendCheckConnect = false;
    }
    RequestCheckConnectClass request;
    request.package = Global::PACKAGE;
    request.userNo = GameManager::inited ? DataManager::Instance()->GetUserNo() : 0;
    request.userID = DataManager::GetUserID();
    request.clientOS = eSystemOS::Android;
    request.lang = Locale::GetCurrentSupportLanguage();
    request.checkCanConnect = forceCheck;
    // Mails already taken are not asked for again until a save keeps them and the server has dropped them.
    SettleMails(false);
    // Settling comes first because it can change the hand-over state that CanTakeMails reads here.
    request.requestMailList = finishCheck && mailHandover.CanTakeMails();
    request.lastChatNo = engine::Settings::GetInt(QuickMessageKey(), 0);
    request.lastGuildChatNo = engine::Settings::GetInt(GuildMessageKey(), 0);
    if (GameManager::inited) request.communityLang = ChatManager::GetSavedActiveLanguage();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::CheckConnect, request.ToJson());
    if (GameManager::inited) beatInPlay_ = true;
    if (finishCheck) ++checkConnectCount;
}

void SystemPopupManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::DeleteMail) {
        // Cleared whatever the result, since SettleMails sends no further delete while it is set.
        mailDeleteInFlight = false;
        // Refused or lost: asked again from the next heartbeat on; the server deletes only what it handed out.
        if (result == eServerResult::OK && mailHandover.state() == eMailHandoverState::Saved) mailHandover.SetDeleted();
        return;
    }
    if (apiType != eServerAPIType::CheckConnect) return;
    // Failed replies free the next heartbeat too; otherwise one lost answer would end the timed
    // ones for good.
    canSendCheckConnect = true;
    const auto* reply = WWWRecord<CheckConnectClass>(data);
    // An OK result that carries no readable record counts as a failure.
    if (result != eServerResult::OK || !reply) {
        OnCheckConnectFailed();
        return;
    }
    failedCheckConnects = 0;
    // Must come before ApplyReply: with the connection popup still open, ApplyReply would stop
    // before DecidePopup and the start-up check could not pass.
    CloseOwnConnectPopup();
    ApplyReply(*reply);
}

void SystemPopupManager::OnCheckConnectFailed() {
    // Offline in play the request layer has answered at once and told the player to connect.
    if (GameManager::inited && !net::Reachability::IsReachable()) return;
    // Failures 1 to 4 return at the test below and the fifth opens the popup. One good reply sets
    // the count back to 0.
    ++failedCheckConnects;
    // A few failures in a row pass quietly. Then, on the start screen as in play, the player is told and
    // offered the retry, whose heartbeats (by button or every 20 s) replace the timer's until one passes;
    // rather than a loading screen for good, or a game that talks to nobody without a word.
    if (isShow || failedCheckConnects <= MAX_QUIET_CHECK_FAILURES) return;
    // Calls ShowPopup directly because Show ignores this type.
    ShowPopup(P::RetryConnectToServer, "", "", "", "", "");
    raisedConnectPopup_ = true;
}

void SystemPopupManager::CloseOwnConnectPopup() {
    if (!raisedConnectPopup_) return;
    raisedConnectPopup_ = false;
    // The window may have been closed or replaced since it was raised, and a popup of another type
    // must stay open.
    if (!isShow || popup != P::RetryConnectToServer) return;
    // Closing counts as a finished check; this one has not passed yet, and the reply at hand decides it.
    const bool checked = finishCheck;
    Close();
    finishCheck = checked;
}

std::optional<std::string> SystemPopupManager::ToAllowedServerURL(const std::string& hostAndPath) {
    if (hostAndPath.empty() || hostAndPath.find("://") != std::string::npos) return std::nullopt;
    const DeploymentConfig& config = DeploymentConfig::Get();
    const std::string& bootstrap = config.bootstrapServerUrl;
    size_t colon = bootstrap.find("://");
    std::string scheme = colon == std::string::npos ? "http" : bootstrap.substr(0, colon);
    std::string url = scheme + "://" + hostAndPath;
    if (!config.IsAllowedAddress(url)) return std::nullopt;
    return url;
}

void SystemPopupManager::ApplyReply(const CheckConnectClass& reply) {
    // After the check has passed, a good reply closes a leftover popup, such as the one for a
    // critical error. Blocking popups opened by DecidePopup leave finishCheck false, so they are
    // not closed here.
    if (finishCheck && isShow) Close();
    lastRecvData = reply;

    if (GameManager::inited) {
        WebServerManager::Instance()->SetCheckTime(static_cast<float>(reply.ServerCheckTime));
        if (auto* user = DataManager::Instance()->userData.get()) {
            // Season 0 is not passed on; the tickets below are taken over from every reply in
            // play.
            if (reply.islandSeason != 0) user->islandData.CheckUpdateSeason(reply.islandSeason);
            user->userSaveData.islandTicket = reply.islandTicket;
            user->userSaveData.islandParticipantTicket = reply.islandParticipantTicket;
        }
        WorldMapIsland::UpdateTicketLabel();
        WorldMapIslandMessage::Show(reply.myIslandLostLogNo);
        if (!reply.serverURL.empty()) {
            auto url = ToAllowedServerURL(reply.serverURL);
            if (url && DataManager::SetServerURL(*url, true, false))
                WebServerManager::SetWaitCheckDelay(180.0f);
            else
                engine::Debug::LogWarning("heartbeat: refused a game-server address whose host is not allowed");
        }
        // Chat heads: a newer guild line goes to the ticker; a newer normal line only when no guild line did.
        int lastQuick = engine::Settings::GetInt(QuickMessageKey(), 0);
        int lastGuild = engine::Settings::GetInt(GuildMessageKey(), 0);
        // With 10 stored for guild and 20 for normal chat, a reply of 12 and 25 shows the guild
        // line, lights both icons and stores 12 and 25. The same reply again shows nothing. The
        // reply has room for one line of text, so the normal one gets only its icon here.
        if (lastGuild < reply.lastGuildChatNo) {
            TipMassageManager::Instance()->ShowChatMessage(eChatType::Guild, reply.chatNickname, reply.chatMessage);
            UIManager::Instance()->SetShowNewMessageIcon(true, eChatType::Guild);
            engine::Settings::SetInt(GuildMessageKey(), reply.lastGuildChatNo);
            if (lastQuick < reply.lastChatNo) {
                UIManager::Instance()->SetShowNewMessageIcon(true, eChatType::Normal);
                engine::Settings::SetInt(QuickMessageKey(), reply.lastChatNo);
            }
        } else if (lastQuick < reply.lastChatNo) {
            TipMassageManager::Instance()->ShowChatMessage(eChatType::Normal, reply.chatNickname, reply.chatMessage);
            UIManager::Instance()->SetShowNewMessageIcon(true, eChatType::Normal);
            engine::Settings::SetInt(QuickMessageKey(), reply.lastChatNo);
        }
    } else {
        TimeManager::SetServerTime(reply.serverTime);
    }

    // Settling goes first: it resumes the hand-over for the current user, which TakeMails requires
    // before it accepts a mail.
    SettleMails(true);
    TakeMails(reply);
    // Must be set before DecidePopup, which compares the client with it to skip update popups that
    // no longer apply.
    Global::LATEST_VERSION = reply.serverVersion;
    // A popup still open at this point keeps the screen; the reply's data has been applied, but no
    // new popup is chosen.
    if (isShow) return;
    DecidePopup(reply);
}

void SystemPopupManager::TakeMails(const CheckConnectClass& reply) {
    if (reply.mailList.empty() || !GameManager::inited || !mailHandover.CanTakeMails()) return;
    UserData* user = DataManager::Instance()->userData.get();
    if (!user || !mailHandover.IsResumedFor(user->GetUserNo())) return;
    // Marks where the new mails begin: with 3 in the list and 2 in the reply, entries 3 and 4 are
    // handed to SetGranted. This relies on AddMail appending to the end.
    const size_t first = user->mailData.mailList.size();
    for (const MailInfoClass& entry : reply.mailList) {
        MailInfo mail;
        mail.title = entry.title;
        mail.assetList = entry.assetList;
        user->AddMail(mail, 7);
    }
    const auto& mails = user->mailData.mailList;
    mailHandover.SetGranted({mails.begin() + static_cast<std::ptrdiff_t>(first), mails.end()});
    // The server keeps them until a save holding them has been stored (see SettleMails).
    mailSaveAfter = WWWManager::Instance()->saveRecordsTaken;
    DataManager::Instance()->ForceSaveData(true, false, true);
}

// Called at every step, before each heartbeat and on each good reply. onReply limits the repeated
// requests to the pace of the replies; noticing a finished save needs no reply.
void SystemPopupManager::SettleMails(bool onReply) {
    if (!GameManager::inited) return;
    DataManager* data = DataManager::Instance();
    UserData* user = data->userData.get();
    // Until the player's data has loaded, the mail list cannot tell which mails the save already
    // holds.
    if (!user || user->initLoadUserDataResult != eLoadingDataResult::Done) return;
    mailHandover.Resume(user->GetUserNo(), user->mailData.mailList);
    bool justSaved = false;
    if (mailHandover.state() == eMailHandoverState::Granted) {
        if (WWWManager::Instance()->lastSavedRecord > mailSaveAfter) {
            mailHandover.SetSaved();  // a record taken after the mails arrived was stored
            // Lets the first delete go out in this same call instead of waiting for the next
            // reply.
            justSaved = true;
        } else if (onReply && data->savedDataResult == eServerResult::ERROR) {
            data->ForceSaveData(true, false, true);  // the save failed; the server still holds the mails
            return;
        }
    }
    // A refused delete is asked again with the next heartbeat's reply, not at every step.
    if (mailHandover.state() == eMailHandoverState::Saved && !mailDeleteInFlight && (onReply || justSaved)) {
        // Set before the call, so that an answer arriving during it can clear the flag again.
        mailDeleteInFlight = true;
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::DeleteMail);
    }
}

void SystemPopupManager::DecidePopup(const CheckConnectClass& reply) {
    const Version& client = Global::CLIENT_VERSION;
    if (reply.systemPopup != P::None) {
        // An optional update becomes a forced one when the client is below the minimum version,
        // but only before the check has passed, so a running game is not stopped by it.
        if (reply.systemPopup == P::ShallUpdate && !finishCheck && MustDownload(client.CompareVersion(reply.serverMinVersion))) {
            Show(P::MustUpdate, "", "", "", "", "");
            return;
        }
        // A server popup counts as a passed check unless it is a block. The returns below keep
        // this value, and a blocking popup that is about to open takes it back.
        finishCheck = reply.systemPopup != P::Block;
        if ((reply.systemPopup == P::MustUpdate || reply.systemPopup == P::ShallUpdate) &&
            client.CompareVersion(Global::LATEST_VERSION) == eVersionCompareResultType::Ok)
            return;
        if (std::find(receivedPopupIDList.begin(), receivedPopupIDList.end(), reply.systemPopupID) !=
            receivedPopupIDList.end())
            return;
        if (IsInGameMessage(reply.systemPopup)) {
            // Returns before the id is recorded, so a message that arrives on the start screen can
            // still be shown when the server sends it again in play.
            if (!GameManager::inited) return;
        } else {
            // Holds the gate shut while the popup is open; Close opens it.
            finishCheck = false;
            if (GameManager::inited && IsSaveFirst(reply.systemPopup)) DataManager::Instance()->ForceSaveData(true, true, true);
        }
        receivedPopupIDList.push_back(reply.systemPopupID);
        Show(reply.systemPopup, reply.systemMessageTitle, reply.systemMessageContent, reply.systemMessageButton,
             reply.startTime, reply.finishTime);
        return;
    }
    if (finishCheck) return;
    if (MustDownload(client.CompareVersion(reply.serverMinVersion))) {
        // finishCheck stays false here, so the start-up check does not pass while this popup is
        // open.
        Show(P::MustUpdate, "", "", "", "", "");
        return;
    }
    switch (client.CompareVersion(reply.serverVersion)) {
        case eVersionCompareResultType::ShallYouDownload:
            // Takes id 1 for the client's own update message, so a server popup with that id is
            // skipped for the rest of the run.
            receivedPopupIDList.push_back(1);
            Show(P::ShallUpdate, "", "", "", "", "");
            // The gate passes even when nothing was shown: Show drops this in-game message unless
            // the game is loaded.
            finishCheck = true;
            break;
        case eVersionCompareResultType::HaveToDownload: Show(P::MustUpdate, "", "", "", "", ""); break;
        default: finishCheck = true; break;
    }
}

// Routes by type: in-game messages go to SystemMessage and are dropped outside play, while the
// rest open the blocking window unless one is already open.
void SystemPopupManager::Show(eSystemPopupType type, const std::string& title, const std::string& content,
                              const std::string& button, const std::string& startTime, const std::string& finishTime) {
    if (IsInGameMessage(type)) {
        if (GameManager::inited) SystemMessage::Instance()->Show(type, title, content, button, startTime, finishTime);
        return;
    }
    // The connection popup is raised by OnCheckConnectFailed or by the critical error below, not
    // by asking for it here.
    if (type == P::RetryConnectToServer) return;
    if (type == P::CriticalError) {
        // Dropping it would leave the player on a frozen screen: offer the reconnect popup and its retry.
        if (!isShow) ShowPopup(P::RetryConnectToServer, title, content, button, startTime, finishTime);
        return;
    }
    if (!isShow) ShowPopup(type, title, content, button, startTime, finishTime);
}

// Call only while no popup is open, as the callers here check. A second call would save the
// popup's own touch mask in prevEventLayer, and Close would then leave the camera limited to layer
// 11, mask 1 << 11 = 2048.
void SystemPopupManager::ShowPopup(eSystemPopupType type, const std::string& title, const std::string& content,
                                   const std::string& button, const std::string& startTime,
                                   const std::string& finishTime) {
    if (GameManager::inited) GameManager::Instance()->pause = true;
    // The notice's web view would cover the popup.
    if (Notice* notice = Notice::Existing(); notice && notice->IsShow()) notice->Hide();
    isShow = true;
    popup = type;
    // Only the popup's layer takes touches while it is open.
    UIManager* ui = UIManager::Instance();
    if (engine::Camera* camera = ui->uiCamera.get()) {
        prevEventLayer = camera->eventMask;
        camera->eventMask = SYSTEM_POPUP_LAYER_MASK;
    }
    engine::GameObject* root = ui->uiRoot ? ui->uiRoot->gameObject() : nullptr;
    // Without the template a bare object is created, and the window component is added to it
    // below.
    engine::GameObject* go = engine::Templates::Exists(POPUP_TEMPLATE)
                                 ? engine::Templates::Instantiate(POPUP_TEMPLATE, root)
                                 : engine::GameObject::Create("SystemPopup", root);
    go->SetName("SystemPopup");
    go->transform().SetLocalPosition({0.0f, 0.0f, -1592.14f});
    go->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SystemPopup* window = go->GetComponent<SystemPopup>();
    if (!window) window = go->AddComponent<SystemPopup>();
    systemPopup = go;
    window->Show(type, title, content, button, startTime, finishTime);
    // Comes after the window's Show so that children created there get the layer too; on another
    // layer they would take no touches.
    engine::SetLayerInChildren(go, SYSTEM_POPUP_LAYER);  // the one layer its camera mask takes
}

void SystemPopupManager::Close() {
    // Closing counts as passing the start-up check, whatever the popup was. CloseOwnConnectPopup
    // restores the old value for that reason.
    finishCheck = true;
    isShow = false;
    if (GameManager::inited) {
        GameManager::Instance()->pause = false;
        UIManager::Instance()->SetPause(false);
    }
    // -1 means no mask was saved, so closing without an open popup leaves the camera's mask alone.
    if (engine::Camera* camera = UIManager::Instance()->uiCamera.get(); camera && prevEventLayer != -1)
        camera->eventMask = prevEventLayer;
    prevEventLayer = -1;
    if (engine::GameObject* go = systemPopup.get()) engine::Destroy(go);
    systemPopup.reset();
}

bool SystemPopupManager::DoSaleEvent() const {
    if (!lastRecvData || !lastRecvData->doSaleEvent) return false;
    // The last second still counts: a difference of 0 gives true and -1 gives false.
    return Util::GetDiffSec(lastRecvData->finishSaleEventDate, Util::Now()) >= 0;
}

bool SystemPopupManager::IsSaleRemainOverOneMonth() const {
    if (!lastRecvData || !lastRecvData->doSaleEvent) return false;
    // The limit is nine days: a difference of 10 gives true, 9 gives false.
    return Util::GetDiffDay(lastRecvData->finishSaleEventDate, Util::Now()) > 9;
}

std::string SystemPopupManager::GetFinishSaleRemainTime() const {
    // Needs just an end date and does not look at doSaleEvent, so check DoSaleEvent before showing
    // the text as a running sale.
    if (!lastRecvData || lastRecvData->finishSaleEventDate.empty()) return "";
    return Util::GetRemainTimeInfoText(Util::GetDiffSec(lastRecvData->finishSaleEventDate, Util::Now()));
}
