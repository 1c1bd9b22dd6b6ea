/*
 * Switches the icon's mark; a touch clears it and opens the mail box, or the achievements for a
 * kind other than Mail.
 */
#include "ui/AlramIcon.h"

#include "core/SoundManager.h"
#include "heroes/CharacterInventoryUI.h"
#include "ui/MessageBoxManager.h"

void AlramIcon::SetNewShow(bool show) {
    if (engine::GameObject* mark = newObject.get()) mark->SetActive(show);
}

void AlramIcon::OnClick_Icon() {
    // While this flag is set, a touch is ignored and the mark stays.
    if (CharacterInventoryUI::show) return;
    SoundManager::PlayButtonClick();
    SetNewShow(false);
    const eMessageBoxType kind = alramType == eAlramType::Mail ? eMessageBoxType::MailBox : eMessageBoxType::Archivement;
    MessageBoxManager::Instance()->Show(this, kind);
}

