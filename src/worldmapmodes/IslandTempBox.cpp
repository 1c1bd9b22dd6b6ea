/*
 * Shows one storage box through the shared TempStorageParts helpers, the texts at once and the
 * rows after ROWS_DELAY.
 */
#include "worldmapmodes/IslandTempBox.h"

#include "core/UtilPanel.h"
#include "server/IslandRecords.h"
#include "worldmap/TempStorageParts.h"
#include "worldmapmodes/IslandTempStorage.h"

namespace S = TempStorageParts;

void IslandTempBox::Show(IslandTempStorage* storage, IslandStorageInfoClass* box) {
    parent = storage;
    storageItem = box;
    S::ShowBox(*this, Format::Str(Locale::Text("자원섬 {0}레벨 자원"), box ? box->islandLevel : 0));
    // Drops a call still pending from an earlier Show, so the rows aren't added twice.
    CancelInvoke("IslandTempBox.AddItem");
    // The delayed call may outlive the window; the reference is checked before use.
    engine::Ref<IslandTempBox> self(this);
    Invoke("IslandTempBox.AddItem", ROWS_DELAY, [self] {
        if (IslandTempBox* w = self.get()) w->AddItem();
    });
}

void IslandTempBox::AddItem() {
    S::AddBoxRows(*this);
    ResetView();
}

void IslandTempBox::ResetView() {
    list.ResetView({0, -225.11f, 0}, {0, 13.2f});
    Util::SetPanelSize(list.panel.get());
}

void IslandTempBox::OnClick_Get() { S::TakeBox(*this, parent.get(), false); }
