/*
 * Keeps the tab's sprite and its button's normal sprite on the same name, skipping absent parts;
 * Init reapplies the stored selection before setting the title.
 */
#include "ui/TabItem.h"

#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void TabItem::Init(const std::string& title) {
    SetSelect(isSelected);
    if (widgets::Label* l = tabLabel.get()) l->SetText(title);
}

void TabItem::SetSelect(bool select) {
    isSelected = select;
    const char* sprite = select ? "tab_on" : "tab_off";
    if (widgets::Sprite* s = tabSprite.get()) s->SetSpriteName(sprite);
    if (widgets::Button* b = tabButton.get()) b->normalSprite = sprite;
}
