/*
 * Shows one asset as a row with its icon, name and held amount, the amount both abbreviated and in
 * full. RegisterTemplate registers the builder that makes the parts and wires the plus button;
 * Init then binds the row to an asset and fills it. The amounts are read once, in Init, so a later
 * change needs another Init to show.
 */
#include "ui/AssetListItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void AssetListItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        auto* row = go->AddComponent<AssetListItem>();
        // The button's handler holds this reference instead of the raw pointer, so a click after
        // the row is gone does nothing.
        engine::Ref<AssetListItem> self(row);
        row->icon = engine::GameObject::Create("Icon", go)->AddComponent<widgets::Sprite>();
        row->title = WindowAssets::MakeLabel(go, "Title");
        row->abbAmount = WindowAssets::MakeLabel(go, "AbbAmount");
        row->realAmount = WindowAssets::MakeLabel(go, "RealAmount");
        WindowAssets::MakeButton(go, "Plus", [self] {
            if (AssetListItem* r = self.get()) r->OnClick_Plus();
        });
        return go;
    });
}

void AssetListItem::Init(eAssetType type) {
    // Kept for OnClick_Plus, which picks its message by it.
    asset = type;
    const int64_t held = DataManager::Instance()->GetAssetAmount(type);
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(type));
        s->SetSpriteName(Util::GetAssetSprite(type));
    }
    if (widgets::Label* l = title.get()) l->SetText(Util::GetAssetString(type));
    std::string abb = ExtensionMethods::ToAbbFormat(held, true);
    std::string exact = ExtensionMethods::ToNumberFormat(held);
    // Tickets replace both texts with the same one, the amount against the maximum: 3 held of 5
    // reads 3/5 in both labels. Without user data the maximum is 0.
    if (type == eAssetType::DungeonTicket || type == eAssetType::PvPTicket) {
        UserData* user = DataManager::Instance()->userData.get();
        const int max = user ? user->userSaveData.GetMaxTicketCount(type) : 0;
        abb = exact = Format::Str("{0}/{1}", held, max);
    }
    if (widgets::Label* l = abbAmount.get()) l->SetText(abb);
    if (widgets::Label* l = realAmount.get()) l->SetText(exact);
}

// Opens a message with the asset's tooltip text; the amounts in the row are not touched.
void AssetListItem::OnClick_Plus() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK, Util::GetAssetToolTipString(asset));
}
