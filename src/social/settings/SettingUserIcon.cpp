/*
 * Builds the window in which the player changes the portrait, and writes the pick into the user's
 * save data. The template makes the controls once per window; Show then sets the texts, empties
 * the grid and schedules AddItem, which fills it after a short delay. A tapped cell calls back
 * through SetSelectIcon, so the grid holds the pick until OnClick_Ok reads it.
 */
#include "social/settings/SettingUserIcon.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/settings/UserIconItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
constexpr float ICONS_DELAY = 0.1f;  // seconds before the icons are made
}

void SettingUserIcon::RegisterTemplate() {
    // The cells are made from their own template, which has to exist before the grid is filled.
    UserIconItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SettingUserIcon";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SettingUserIcon");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SettingUserIcon>();
        // The button outlives no promise about the window, so its handler holds a checked
        // reference and does nothing once the window is gone.
        engine::Ref<SettingUserIcon> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->userIcon = P::Label(body, "UserIcon");
        w->icons.list = P::MakeList(body, "Scroll", 6);
        w->button = P::Button(body, "Button", [self] {
            if (SettingUserIcon* s = self.get()) s->OnClick_Ok();
        });
        w->buttonLabel = P::Label(w->button->gameObject(), "Label");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The texts at the top, the icons six to a line under them, the button at the foot.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 440}, {400, 60});
        L::Place(w->info->gameObject(), {0, 370}, {600, 40});
        L::Place(w->userIcon->gameObject(), {0, 320}, {600, 40});
        // Six cells of 110 take up the 660 units. The start position is the one
        // UserIconGrid::ResetView goes back to, so change both together.
        P::PlaceList(w->icons.list, {69.06f, -97.46f}, {0, 0}, 280, -380, {110, 110}, 660);
        L::Place(w->button->gameObject(), {0, -460}, {280, 72});
        return go;
    });
}

void SettingUserIcon::Show() {
    icons.list.SetDepthAbove(gameObject());
    P::SetText(title, Locale::Text("유저 아이콘 변경"));
    P::SetText(info, Locale::Text("변경할 유저 아이콘을 선택해주세요."));
    P::SetText(buttonLabel, Locale::Text("유저 아이콘 설정"));
    P::SetText(userIcon, Locale::Text("유저 아이콘"));
    icons.list.Clear();
    icons.iconList.clear();
    // Drops a fill still waiting from an earlier Show. Two fills after one clearing would put 104
    // rows in the list instead of 52.
    CancelInvoke();
    engine::Ref<SettingUserIcon> self(this);
    Invoke("SettingUserIcon.AddItem", ICONS_DELAY, [self] {
        if (SettingUserIcon* w = self.get()) w->AddItem();
    });
}

void SettingUserIcon::AddItem() {
    // Passing this picks the Init overload that links the cell to this window. Capturing it bare
    // is enough, as the grid runs the callback before AddItem returns.
    icons.AddItem([this](UserIconItem* cell, int index) { cell->Init(this, index); });
}

void SettingUserIcon::OnClick_Ok() {
    SoundManager::PlayButtonClick();
    if (UserData* user = DataManager::Instance()->userData.get()) user->userSaveData.portraitIndex = GetSelectedIndex();
    Toast::Hide(false);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
