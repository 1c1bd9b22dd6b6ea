/*
 * Holds one tab's active flag and shows it on the frame, the label and the frame's button, with
 * the colours, sprites and depths taken from the strip. Init has to run first, as the look comes
 * from the parent. A tap goes up to the strip, which calls SetActiveTab back on each item.
 */
#include "core/TabControlItem.h"

#include "core/SoundManager.h"
#include "core/TabControl.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void TabControlItem::Init(TabControl* strip, int index) {
    parent = strip;
    tabIndex = index;
    SetShowNew(false);
    SetShowIcon(false);
    // Comes after parent is set; without a strip only the flag would change, not the look.
    SetActiveTab(false);
}

void TabControlItem::SetActiveTab(bool active) {
    // Stored before the checks below, so a tab without a frame or strip still knows its state.
    isActive = active;
    TabControl* strip = parent.get();
    widgets::Sprite* sprite = frame.get();
    if (!strip) return;
    if (sprite) {
        if (strip->useChangeTabColor)
            sprite->SetColor(active ? strip->tabOnColor : strip->tabOffColor);
        else
            sprite->SetSpriteName(active ? strip->tabOnImage : strip->tabOffImage);
    }
    if (strip->useChangeFontColor)
        if (widgets::Label* text = label.get()) text->SetColor(active ? strip->onFontColor : strip->offFontColor);
    if (strip->useChangeTabDepth && sprite) sprite->SetDepth(active ? strip->tabOnDepth : strip->tabOffDepth);
    // The frame's button keeps the frame's look, so hovering or releasing does not bring the other look back.
    if (!sprite) return;
    if (auto* button = sprite->gameObject()->GetComponent<widgets::Button>()) {
        if (strip->useChangeTabColor) {
            button->hover = sprite->color();
            button->pressed = sprite->color();
            button->SetDefaultColor(sprite->color());
        } else {
            button->normalSprite = sprite->spriteName();
        }
    }
}

void TabControlItem::SetLabel(const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

void TabControlItem::SetShowNew(bool show) {
    if (engine::GameObject* dot = newDot.get()) dot->SetActive(show);
}

bool TabControlItem::IsNew() const {
    engine::GameObject* dot = newDot.get();
    return dot && dot->activeSelf();
}

void TabControlItem::SetShowIcon(bool show) {
    if (widgets::Sprite* i = icon.get()) i->gameObject()->SetActive(show);
}

void TabControlItem::SetIcon(const std::string& spriteName) {
    if (widgets::Sprite* i = icon.get()) i->SetSpriteName(spriteName);
}

void TabControlItem::OnClick_Tab() {
    // A tap on the active tab ends here, with no sound and no OnChangedTab.
    if (isActive) return;
    SoundManager::PlayButtonClick();
    // The flag is not set here; the strip sets it while clearing the other tabs.
    if (TabControl* strip = parent.get()) strip->SetActiveTab(tabIndex, true, true);
}
