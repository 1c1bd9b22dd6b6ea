#include "ui/Toast.h"

#include "battle/GameManager.h"
#include "core/Locale.h"

void Toast::Show(eToastType toastType, const std::string& text, int /*userNo*/, float waitForHideTime) {
    if (!GameManager::inited) return;
    shown = true;
    lastType = toastType;
    lastText = text;
    lastHideTime = waitForHideTime;
    ++shownCount;
}

void Toast::Show(eToastType toastType, eToastMessage toastMessage, float waitForHideTime) {
    Show(toastType, GetMessageText(toastMessage), 0, waitForHideTime);
    if (GameManager::inited) lastMessage = toastMessage;
}

void Toast::Hide(bool /*hideAll*/) { shown = false; }

std::string Toast::GetMessageText(eToastMessage toastMessage) {
    switch (toastMessage) {
        case eToastMessage::FullInventory: return Locale::Text("인벤토리가 가득 찼습니다. 인벤토리 정리 후 다시 시도해주세요.");
        case eToastMessage::FullStorage: return Locale::Text("창고가 가득 찼습니다. 창고 정리 후 다시 시도해주세요.");
        case eToastMessage::NotEnoughAsset: return Locale::Text("필요한 재화가 부족합니다.");
        case eToastMessage::NotEnoughMaterial: return Locale::Text("재료가 부족합니다.");
        case eToastMessage::OccurError: return Locale::Text("에러가 발생했습니다.");
        case eToastMessage::NeedToConnect: return Locale::Text("인터넷 연결을 확인하세요.");
        case eToastMessage::ComingSoon: return Locale::Text("준비중입니다.");
        case eToastMessage::NoItemInInventory: return Locale::Text("아이템이 인벤토리에 없습니다.");
        case eToastMessage::SentItemToMail: return Locale::Text("아이템이 우편함으로 발송되었습니다.");
    }
    return "";
}
