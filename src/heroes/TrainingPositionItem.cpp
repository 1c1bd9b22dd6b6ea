/*
 * Switches one training place between empty and occupied, swapping its buttons and telling the
 * window about the change.
 */
#include "heroes/TrainingPositionItem.h"

#include "core/SoundManager.h"
#include "heroes/Training.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"

void TrainingPositionItem::SetPosition(bool set) {
    // The flag must change before the parent is called, since UpdateStartButton counts the isSet
    // flags.
    isSet = set;
    if (widgets::Sprite* s = icon.get()) s->gameObject()->SetActive(set);
    if (widgets::Button* b = remove.get()) b->gameObject()->SetActive(set);
    if (widgets::Button* b = add.get()) b->gameObject()->SetActive(!set);
    if (parent) parent->UpdateStartButton();
}

void TrainingPositionItem::OnClick_Add() {
    SoundManager::PlayButtonClick();
    SetPosition(true);
}

void TrainingPositionItem::OnClick_Remove() {
    SoundManager::PlayButtonClick();
    SetPosition(false);
}
