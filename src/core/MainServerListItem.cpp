/*
 * Fills one server row from its info and answers its taps; Init stores the info that
 * OnClick_Select later needs.
 */
#include "core/MainServerListItem.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/StartManager.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Label.h"

void MainServerListItem::Init(const MainServerInfo& info) {
    mainServerInfo = info;
    // A server named A with 2 accounts reads "A(2)"; with 0 accounts it reads just "A".
    const std::string text =
        info.accountCount != 0 ? Format::Str("{0}({1})", info.serverName, info.accountCount) : info.serverName;
    if (widgets::Label* l = title.get()) l->SetText(text);
    // An event server's mark is left as the row's template has it.
    if (!info.isEventServer)
        if (engine::GameObject* mark = newServer.get()) mark->SetActive(info.isNewServer);
}

void MainServerListItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    // Before Init there is no server to pass on, so a tap only plays the sound.
    if (mainServerInfo) StartManager::Instance()->SetMainServer(mainServerInfo->serverIndex);
}

void MainServerListItem::OnClick_EventHelp() {
    SoundManager::PlayButtonClick();
    // The row passes itself as the receiver, but its OnResult is empty, so closing the box changes
    // nothing.
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Format::Str(Locale::Text("이벤트 중인 서버에서 새로운 계정을 생성하면 {0}일 동안 스테이지 클리어 시 획득하는 골드 2배 "
                                 "버프가 적용됩니다."),
                    EVENT_BONUS_DAYS));
}

void MainServerListItem::OnClick_NewServerHelp() { SoundManager::PlayButtonClick(); }
