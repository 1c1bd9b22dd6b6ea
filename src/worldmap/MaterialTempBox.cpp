/*
 * Fills the window of one opened box: Show binds the box and draws the header, and the rows follow
 * ROWS_DELAY later. TempStorageParts does the drawing and the taking on this window's own fields.
 * The box is a plain pointer, so its owner must keep it alive while it is used here.
 */
#include "worldmap/MaterialTempBox.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/UtilTime.h"
#include "core/WindowManager.h"
#include "server/SaveRecords.h"
#include "social/MailBoxAssetItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "worldmap/MaterialTempStorage.h"
#include "worldmap/TempStorageParts.h"

namespace P = ItemWindowParts;

void MaterialTempBox::Show(MaterialTempStorage* storage, UserMaterialStorageInfoClass* box) {
    parent = storage;
    storageItem = box;
    UpdatePanelSize();
    // Show can run again on the same window, and the flag keeps a second handler from being added.
    // The handler can outlast the window, hence the Ref.
    if (!subscribed) {
        subscribed = true;
        engine::Ref<MaterialTempBox> self(this);
        WindowManager::ScreenSizeChangeEvent.emplace_back([self] {
            if (MaterialTempBox* w = self.get()) w->UpdatePanelSize();
        });
    }
    TempStorageParts::ShowBox(*this, Locale::Text("보관 아이템"));
    engine::Ref<MaterialTempBox> self(this);
    Invoke("MaterialTempBox.AddItem", ROWS_DELAY, [self] {
        if (MaterialTempBox* w = self.get()) w->AddItem();
    });
}

void MaterialTempBox::UpdatePanelSize() {
    widgets::Sprite* frame = UIManager::Instance()->commonContentFrame.get();
    Util::SetPanelSize(list.panel.get(), frame);
    Util::UpdatePanelSize(list.panel.get(), frame, true);
}

void MaterialTempBox::AddItem() {
    TempStorageParts::AddBoxRows(*this);
    ResetView();
}

void MaterialTempBox::ResetView() {
    // The rows get their places first, so that the view is reset over the final layout.
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
    Util::ResetView(list.panel.get());
}

void MaterialTempBox::OnClick_Get() { TempStorageParts::TakeBox(*this, parent.get(), true); }
