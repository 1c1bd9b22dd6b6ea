/*
 * Builds and fills one package row of the gift window. A tap hands the row itself to the window,
 * which from then on reads the package through GetStoreInfo.
 */
#include "guild/GuildGiftItem.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "guild/GuildGift.h"
#include "itemui/ItemWindowParts.h"
#include "store/StoreInfo.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildGiftItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildGiftItem>();
        engine::Ref<GuildGiftItem> self(row);
        row->icon = P::Sprite(go, "Icon");
        row->title = P::Label(go, "Title");
        row->desc = P::Label(go, "Desc");
        widgets::Button* b = P::Button(go, "Button", [self] {
            if (GuildGiftItem* r = self.get()) r->OnClick_Select();
        });
        row->buttonLabel = P::Label(b->gameObject(), "Label");
        widgets::Layout::Place(b->gameObject(), {240, 0}, {160, 64});  // right of the package's texts
        return go;
    });
}

// The row does not own the package, it just points at it. Both pointers are stored before the null
// test, so a row without a package keeps its owner but gets no picture or texts.
void GuildGiftItem::Init(GuildGift* owner, StoreInfo* package) {
    parent = owner;
    item = package;
    if (!item) return;
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = item->GetAtlasForReturn();
        s->SetSpriteName(item->GetSpriteForReturn());
    }
    P::SetText(buttonLabel, Locale::Text("선택"));
    P::SetText(title, item->GetGuildGiftTitle());
    // Two lines in one label: the description, then the word for price with the price after it.
    P::SetText(desc, Format::Str("{0}\r\n{1}: {2}", item->GetGuildGiftDesc(), Locale::Text("가격"), item->GetPrice()));
}

void GuildGiftItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    // The window keeps a Ref to this row, not a copy of the package, so the row has to outlive the
    // member page.
    if (GuildGift* w = parent.get()) w->SetSelectedGiftItem(this);
}
