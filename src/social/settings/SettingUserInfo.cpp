/*
 * Builds the window that takes a nickname and a portrait in one step. Show clears the name parts
 * and the grid and schedules AddItem to make the cells; taps on them move the pick inside the
 * grid. OnClick_Ok stores both values together, and only after the name has passed its check.
 */
#include "social/settings/SettingUserInfo.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/settings/UserIconItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {
constexpr float ICONS_DELAY = 0.1f;  // seconds before the icons are made
}

void SettingUserInfo::RegisterTemplate() {
    UserIconItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SettingUserInfo";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SettingUserInfo");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SettingUserInfo>();
        engine::Ref<SettingUserInfo> self(w);
        // The name field, texts and confirm button come from the shared nickname parts; only the
        // icon label, the grid and the close button are added here.
        w->parts.Make(body, [self] {
            if (SettingUserInfo* s = self.get()) s->OnClick_Ok();
        });
        w->userIcon = P::Label(body, "UserIcon");
        w->icons.list = P::MakeList(body, "Scroll", 6);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void SettingUserInfo::Show() {
    icons.list.SetDepthAbove(gameObject());
    P::SetText(parts.title, Locale::Text("유저 정보 설정"));
    P::SetText(parts.info, Locale::Text("먼저 닉네임과 대표 아이콘을 설정해주세요."));
    P::SetText(parts.nicknameLabel, Locale::Text("닉네임"));
    P::SetText(parts.buttonLabel, Locale::Text("유저 정보 설정"));
    P::SetText(userIcon, Locale::Text("유저 아이콘"));
    parts.Clear();
    icons.list.Clear();
    icons.iconList.clear();
    // Cancels a fill left from an earlier Show, which would otherwise add its cells to those of
    // the new one.
    CancelInvoke();
    engine::Ref<SettingUserInfo> self(this);
    Invoke("SettingUserInfo.AddItem", ICONS_DELAY, [self] {
        if (SettingUserInfo* w = self.get()) w->AddItem();
    });
}

void SettingUserInfo::AddItem() {
    icons.AddItem([this](UserIconItem* cell, int index) { cell->Init(this, index); });
}

void SettingUserInfo::OnClick_Ok() {
    SoundManager::PlayButtonClick();
    std::string text;
    // A refused name ends here: nothing is stored and the window stays open for another try.
    if (!parts.Check(text)) return;
    DataManager* data = DataManager::Instance();
    if (UserData* user = data->userData.get()) {
        // Flag, name and portrait are all set before the save below, so that one save carries the
        // three.
        user->userSaveData.settingNickname = true;
        user->userSaveData.nickName = text;
        user->userSaveData.portraitIndex = GetSelectedIndex();
    }
    data->ForceSaveData(false, false, false);
    Toast::Hide(false);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
