// The hero view's rebirth button; the view's other buttons come with the hero screen.
#include "core/SoundManager.h"
#include "heroes/HeroUI.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"

void HeroUI::OnClick_Rebirth() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(nullptr, DataManager::CanOpenNewContent() ? eMessageBoxType::RebirthConfirm
                                                                                  : eMessageBoxType::RebirthConfirm2);
}
