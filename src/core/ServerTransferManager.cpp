/*
 * Counts down to the closing date of the old main server. Init decides whether a move is needed
 * and sets the badge and the per-frame Update to match; Update refreshes the time label and, once
 * the date has passed, asks the player to log in again.
 */
#include "core/ServerTransferManager.h"

#include "core/SoundManager.h"
#include "core/StartManager.h"
#include "core/UtilKeys.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "server/SystemPopupManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SystemUtil.h"
#include "widgets/Label.h"

void ServerTransferManager::Init() {
    needToMove = Util::IsNeedToMoveServer(DataManager::settedMainServer);
    // Without a needed move Update is idle, so only another Init can start the countdown.
    SetCallbackIdle(engine::eBehaviourCallback::Update, !needToMove);
    if (engine::GameObject* badge = container.get()) badge->SetActive(needToMove);
}

int64_t ServerTransferManager::GetRemainSec() const {
    const std::string& closeDate = StartManager::Instance()->oldServerCloseDate;
    return Util::GetDiffSec(closeDate, Util::Now());  // checked as the server list entered; empty gives 0
}

std::string ServerTransferManager::GetRemainTime() const { return Util::GetRemainTimeInfoTextType3(GetRemainSec()); }

void ServerTransferManager::Update() {
    if (!needToMove) return;
    const int64_t left = GetRemainSec();
    // Strictly below 0, so an empty closing date, which gives 0, never forces a new login.
    if (left < 0) {
        // Update runs every frame; the flag raises the popup once.
        if (showNeedToReLogin) return;
        showNeedToReLogin = true;
        SystemUtil::DeactivePowerSavingMode();
        SystemPopupManager::Instance()->Show(eSystemPopupType::NeedToReLogin, "", "", "", "", "");
        return;
    }
    // Every 60th frame, about once a second at 60 frames per second.
    if (engine::Time::frameCount() % 60 == 0)
        if (widgets::Label* l = label.get()) l->SetText(Util::GetRemainTimeInfoShortText(left));
}

void ServerTransferManager::OnClick_ServerTransfer() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ServerTransfer);
}
