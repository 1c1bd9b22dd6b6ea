/*
 * Builds the window that offers an ad's reward and starts the ad when its button is pressed. The
 * registered template assembles the parts of a window; Show then fills them with the given reward
 * and arms the button, and the press closes the window before the ad is requested. Nothing is
 * granted here: the asset is only displayed.
 */
#include "store/RandomAD.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "social/MailBoxAssetItem.h"
#include "store/ADMobManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Layout.h"
#include "widgets/Label.h"

void RandomAD::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "RandomAD";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "RandomAD");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<RandomAD>();
        w->title = WindowAssets::MakeLabel(body, "Title");
        w->item = MailBoxAssetItem::Make(body, "Item");
        engine::Ref<RandomAD> self(w);
        // The callback tests a Ref instead of keeping the raw pointer, so a press does nothing
        // once the window is gone.
        w->button = WindowAssets::MakeButton(body, "Button", [self] {
            if (RandomAD* r = self.get()) r->OnClick_Show();
        });
        w->buttonLabel = WindowAssets::MakeLabel(w->button->gameObject(), "Label");
        // The title over the reward, the button under it.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 160}, {400, 60});
        L::Place(w->item->gameObject(), {0, 20});
        L::Place(w->button->gameObject(), {0, -140}, {240, 72});
        return go;
    });
}

void RandomAD::Show(const AssetInfoClass& asset) {
    if (widgets::Label* l = title.get()) l->SetText(Locale::Text("광고 보상"));
    if (widgets::Label* l = buttonLabel.get()) l->SetText(Locale::Text("광고 보기"));
    if (MailBoxAssetItem* cell = item.get()) cell->Init(asset, nullptr);
    // OnClick_Show leaves the button disabled and getReward set, so both are reset here for the
    // next offer.
    if (widgets::Button* b = button.get()) b->SetIsEnabled(true);
    getReward = false;
}

void RandomAD::OnClick_Show() {
    // One Show allows one ad: a second press stops here.
    if (getReward) return;
    getReward = true;
    SoundManager::PlayButtonClick();
    if (widgets::Button* b = button.get()) b->SetIsEnabled(false);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    ADMobManager::Instance()->ShowAD();
}
