/*
 * Builds the currency list window and fills it in two steps. The registered builder creates the
 * widgets and stores references to them, which the other methods test before use. Show sets the
 * texts, empties the grid and schedules AddAssetList after ROWS_DELAY. That method makes one row
 * per currency and ends with ResetView, which lays out the grid and returns the scroll panel to
 * its top.
 */
#include "ui/MyAssetList.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "player/eAssetType.h"
#include "ui/AssetListItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/SpringPanel.h"

void MyAssetList::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "MyAssetList",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "MyAssetList");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* list = go->AddComponent<MyAssetList>();
                                    list->title = WindowAssets::MakeLabel(body, "Title");
                                    list->abbLabel = WindowAssets::MakeLabel(body, "AbbLabel");
                                    list->realLabel = WindowAssets::MakeLabel(body, "RealLabel");
                                    engine::GameObject* scroll = engine::GameObject::Create("Scroll", body);
                                    auto* panel = scroll->AddComponent<widgets::Panel>();
                                    panel->clipping = widgets::Panel::Clipping::SoftClip;
                                    list->panel = panel;
                                    list->grid = engine::GameObject::Create("Grid", scroll)->AddComponent<widgets::Grid>();
                                    WindowAssets::MakeButton(body, "ButtonOK",
                                                             [] { MessageBoxManager::Instance()->OnClick_Close(); });
                                    return go;
                                });
}

void MyAssetList::Show() {
    const widgets::Panel* own = gameObject()->GetComponent<widgets::Panel>();
    // The scroll panel sits one depth above the window's own panel: a window at 10 puts it at 11.
    // This is redone on each Show because the window's depth may differ between openings.
    if (widgets::Panel* p = panel.get(); p && own) p->depth = own->depth + 1;
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("내 재화 정보"));
    }
    if (widgets::Label* l = abbLabel.get()) l->SetText(Locale::Text("축약 수치"));
    if (widgets::Label* l = realLabel.get()) l->SetText(Locale::Text("실제 수치"));
    // Removes the rows of an earlier Show; without this a second opening would append a second
    // set.
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
    // The callback runs later, when the window may already be gone, so it holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<MyAssetList> self(this);
    Invoke("MyAssetList.AddAssetList", ROWS_DELAY, [self] {
        if (MyAssetList* list = self.get()) list->AddAssetList();
    });
}

void MyAssetList::AddAssetList() {
    widgets::Grid* g = grid.get();
    if (!g) return;
    AssetListItem::RegisterTemplate();
    // Both ends are included, and the loop relies on the enum values being consecutive. A currency
    // placed between the two gets a row by itself; one added after ResetTicket does not.
    for (int k = static_cast<int>(eAssetType::Jewel); k <= static_cast<int>(eAssetType::ResetTicket); ++k) {
        engine::GameObject* go = UITemplate::Instantiate(AssetListItem::TEMPLATE_NAME, g->gameObject());
        if (!go) continue;
        if (auto* row = go->GetComponent<AssetListItem>()) row->Init(static_cast<eAssetType>(k));
    }
    // Must follow the loop, as the layout has to see the finished rows.
    ResetView();
}

void MyAssetList::ResetView() {
    if (widgets::Grid* g = grid.get()) g->Reposition();
    widgets::Panel* p = panel.get();
    if (!p) return;
    p->gameObject()->transform().SetLocalPosition({0, 0, 0});
    p->clipOffset = {0, CLIP_OFFSET_Y};
    // Looked up once and kept; if the panel has no spring, the lookup is repeated on the next
    // call.
    if (!springPanel) springPanel = p->GetComponent<widgets::SpringPanel>();
    if (widgets::SpringPanel* spring = springPanel.get()) {
        // The position was set to zero above, so the target is zero too. Together with disabling
        // the spring, this stops an earlier scroll movement from pulling the list away from its
        // top.
        spring->target = p->gameObject()->transform().localPosition();
        spring->SetEnabled(false);
    }
}
