/*
 * Shows a popup for one boost icon and hands the player's choice back to it. The template builder
 * creates the labels and two buttons, Show stores the icon and fills in the texts, and both
 * buttons end in Switch. Switch changes the icon through BuffItem::SetEnable and then closes the
 * popup; the boost's timer is read for display but not altered here.
 */
#include "combat/BuffItemControl.h"

#include "combat/BuffItem.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

void BuffItemControl::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "BuffItemControl",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "BuffItemControl");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<BuffItemControl>();
                                    // Both button callbacks share this Ref and check it before
                                    // use, so a tap does nothing when it yields no popup.
                                    engine::Ref<BuffItemControl> self(w);
                                    w->title = WindowAssets::MakeLabel(body, "Title");
                                    w->info = WindowAssets::MakeLabel(body, "Info");
                                    widgets::Button* off = WindowAssets::MakeButton(body, "ButtonDisable", [self] {
                                        if (BuffItemControl* s = self.get()) s->OnClick_Disable();
                                    });
                                    // This field holds the caption inside the button, not the
                                    // button itself.
                                    w->buttonDisable = WindowAssets::MakeLabel(off->gameObject(), "Label");
                                    widgets::Button* on = WindowAssets::MakeButton(body, "ButtonEnable", [self] {
                                        if (BuffItemControl* s = self.get()) s->OnClick_Enable();
                                    });
                                    w->buttonEnable = WindowAssets::MakeLabel(on->gameObject(), "Label");
                                    return go;
                                });
}

void BuffItemControl::Show(BuffItem* item) {
    buffItem = item;
    Toast::Hide(true);
    Util::SetTitleFont(title.get());
    if (widgets::Label* l = title.get()) l->SetText(Locale::Text("버프 아이템 설정"));
    if (widgets::Label* l = info.get())
        l->SetText(Format::Str("{0}: {1}\r\n{2}: {3}", Locale::Text("종류"), item ? item->GetBuffName() : std::string(),
                               Locale::Text("남은 시간"), item ? item->GetRemainTime() : std::string()));
    if (widgets::Label* l = buttonDisable.get()) l->SetText(Locale::Text("비활성화"));
    if (widgets::Label* l = buttonEnable.get()) l->SetText(Locale::Text("활성화"));
}

void BuffItemControl::Switch(bool enable) {
    SoundManager::PlayButtonClick();
    // If the icon no longer exists, the tap only closes the popup.
    if (BuffItem* item = buffItem.get()) {
        item->SetEnable(enable, true);
        // Rechecks the timer after the switch. If the time ran out while the popup was open, this
        // ends the icon, even when the player has just chosen to enable it.
        item->UpdateInfo();
    }
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
}

void BuffItemControl::OnClick_Disable() { Switch(false); }
void BuffItemControl::OnClick_Enable() { Switch(true); }
