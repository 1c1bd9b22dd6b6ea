/*
 * Holds both nickname windows, the one without a price and the paid one that derives from it. They
 * share one builder, the texts of Show and the final step Accept; they differ in OnClick_Ok, where
 * the paid window puts a jewel check and the payment between the name check and Accept.
 */
#include "social/settings/SettingNickname.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "social/settings/SettingNicknamePay.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {

// W must have a parts member and an OnClick_Ok. The builder keeps the kind pointer and may run
// much later, so the text has to live as long as the registration; the callers below pass string
// literals.
template <class W>
void RegisterNicknameWindow(const char* kind) {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + kind;
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [kind](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, kind);
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<W>();
        engine::Ref<W> self(w);
        w->parts.Make(body, [self] {
            if (W* n = self.get()) n->OnClick_Ok();
        });
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

}  // namespace

void SettingNickname::RegisterTemplate() { RegisterNicknameWindow<SettingNickname>("SettingNickname"); }
void SettingNicknamePay::RegisterTemplate() { RegisterNicknameWindow<SettingNicknamePay>("SettingNicknamePay"); }

void SettingNickname::Show() {
    P::SetText(parts.title, Locale::Text("닉네임 설정"));
    P::SetText(parts.info, Locale::Text("변경할 닉네임을 입력하세요."));
    P::SetText(parts.nicknameLabel, Locale::Text("닉네임"));
    P::SetText(parts.buttonLabel, Locale::Text("닉네임 설정"));
    // Runs on each Show, so an earlier entry does not reappear.
    parts.Clear();
}

void SettingNickname::OnClick_Ok() {
    SoundManager::PlayButtonClick();
    std::string text;
    // Check fills text and reports whether it may be used; on false the window simply stays open.
    if (parts.Check(text)) Accept(text);
}

void SettingNickname::Accept(const std::string& text) {
    StoreNickname(text);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

void SettingNicknamePay::OnClick_Ok() {
    SoundManager::PlayButtonClick();
    std::string text;
    if (!parts.Check(text)) return;
    DataManager* data = DataManager::Instance();
    // Checked after the name, so a refused name never leads to the box about missing jewels. With
    // too few jewels the name is not stored and nothing is taken.
    if (!data->IsEnoughAsset(eAssetType::Jewel, PRICE)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::Jewel, PRICE, true);
        return;
    }
    // The payment comes directly before Accept, with no way out between them, so a price taken is
    // followed by the name being stored.
    data->UpdateAsset(eAssetType::Jewel, -PRICE);
    Accept(text);
}
