/*
 * Builds and runs one row of the drop-down list. The template makes the frame button and the
 * title, Init fills them and stores the list, and a tap is handed to that list through
 * iSelectUIItem. The row never selects itself on a tap; the list answers by calling SetSelect on
 * its rows.
 */
#include "ui/SelectUIItem.h"

#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "ui/WindowAssets.h"
#include "ui/iSelectUIItem.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void SelectUIItem::RegisterTemplate() {
    engine::Templates::Register(Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME), [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        auto* row = go->AddComponent<SelectUIItem>();
        engine::Ref<SelectUIItem> self(row);
        widgets::Button* button = WindowAssets::MakeButton(go, "Frame", [self] {
            if (SelectUIItem* r = self.get()) r->OnClick_Item();
        });
        row->frame = button->GetComponent<widgets::Sprite>();
        row->title = WindowAssets::MakeLabel(go, "Title");
        // Has to follow the assignment of frame, since SetSelect colours nothing while frame is
        // empty.
        row->SetSelect(false);  // a row is drawn dim until it is chosen
        return go;
    });
}

void SelectUIItem::Init(iSelectUIItem* list, int rowIndex, const std::string& text, int rowValue, int frameWidth) {
    parent = list;
    index = rowIndex;
    value = rowValue;
    if (widgets::Label* l = title.get()) l->SetText(text);
    if (widgets::Sprite* f = frame.get()) f->SetWidth(frameWidth);
}

void SelectUIItem::SetSelect(bool select) {
    // Stored before the frame is looked up, so IsSelected is right even for a row without a
    // sprite.
    selected = select;
    const engine::Color colour{1, 1, 1, select ? SELECTED_ALPHA : UNSELECTED_ALPHA};
    widgets::Sprite* f = frame.get();
    if (!f) return;
    f->SetColor(colour);
    // The button has a default colour of its own; without this it could put the old brightness
    // back over the sprite's.
    if (auto* button = f->GetComponent<widgets::Button>()) button->SetDefaultColor(colour);
}

void SelectUIItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (parent) parent->SetSelect(this);
}
