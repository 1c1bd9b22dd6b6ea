/*
 * Shows one upgrade material with the amount the next level-up needs. ArtifactItem creates the row
 * and calls Init once, then UpdateAmount whenever the artifact's figures are refreshed; a tap on
 * the icon opens a tooltip built from the stored item and amount.
 */
#include "itemui/ArtifactMaterialItem.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "items/ItemInfo.h"
#include "itemui/CraftParts.h"
#include "itemui/ItemWindowParts.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void ArtifactMaterialItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ArtifactMaterialItem>();
        engine::Ref<ArtifactMaterialItem> self(row);
        row->icon = P::Button(go, "Icon",
                              [self] {
                                  if (ArtifactMaterialItem* r = self.get()) r->OnClick_Item();
                              })
                        ->gameObject()
                        ->GetComponent<widgets::Sprite>();
        row->amount = P::Label(go, "Amount");
        return go;
    });
}

// A null material leaves the icon unchanged, yet the amount is still written.
void ArtifactMaterialItem::Init(std::shared_ptr<ItemInfo> material, int need) {
    item = std::move(material);
    if (item) CraftParts::SetItemIcon(icon, *item);
    UpdateAmount(need);
}

void ArtifactMaterialItem::UpdateAmount(int need) {
    // The number is kept beside the label because the label holds only a shortened form, while the
    // tooltip formats the full amount.
    needAmount = need;
    P::SetText(amount, Format::Str("x{0}", ExtensionMethods::ToAbbFormat(need, true)));
}

void ArtifactMaterialItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    // The tooltip is attached to the icon, or to the row itself when the icon reference is empty.
    ToolTip::Show(icon ? icon->gameObject() : gameObject(),
                  Format::Str("{0}(x{1})\r\n{2}", item->GetItemNameBBCode(false),
                              Format::Str("{0:n0}", needAmount), item->tooltip),
                  ePosDirection::Left, false);
}
