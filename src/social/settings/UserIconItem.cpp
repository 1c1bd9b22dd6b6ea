/*
 * Makes the portrait cells of the icon grids and passes their taps on. Init links a cell to one of
 * two windows and shows its portrait; a tap goes to that window, whose grid then moves the frame.
 * Whether the frame is active is the only record of the pick.
 */
#include "social/settings/UserIconItem.h"

#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/settings/SettingUserIcon.h"
#include "social/settings/SettingUserInfo.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void UserIconItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Both icon windows call this, so the second call must find the template and stop.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* item = go->AddComponent<UserIconItem>();
        engine::Ref<UserIconItem> self(item);
        widgets::Button* b = P::Button(go, "Icon", [self] {
            if (UserIconItem* i = self.get()) i->OnClick_Select();
        });
        item->icon = b->gameObject()->GetComponent<widgets::Sprite>();
        item->selectFrame = engine::Ref<engine::GameObject>(P::Sprite(go, "SelectFrame")->gameObject());
        widgets::Layout::Place(b->gameObject(), {0, 0}, {100, 100});  // a portrait in its 110 cell
        return go;
    });
}

void UserIconItem::ShowIndex(int iconIndex) {
    index = iconIndex;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(iconIndex));
    const UserData* user = DataManager::Instance()->userData.get();
    // Frames the portrait the player already uses, so the grid opens with it picked. Without user
    // data no cell is framed.
    SetSelect(user && user->GetPortraitIndex() == iconIndex);
}

void UserIconItem::Init(SettingUserInfo* window, int iconIndex) {
    settingUserInfo = engine::Ref<SettingUserInfo>(window);
    // Clears the other link, so that a tap reaches one window only.
    settingUserIcon = {};
    ShowIndex(iconIndex);
}

void UserIconItem::Init(SettingUserIcon* window, int iconIndex) {
    settingUserIcon = engine::Ref<SettingUserIcon>(window);
    settingUserInfo = {};
    ShowIndex(iconIndex);
}

void UserIconItem::SetSelect(bool select) { P::SetActive(selectFrame, select); }
bool UserIconItem::IsSelected() const { return P::IsActive(selectFrame); }

void UserIconItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    // The cell doesn't frame itself: the window's grid has to take the frame off the others first.
    if (SettingUserInfo* w = settingUserInfo.get()) w->SetSelectIcon(this);
    if (SettingUserIcon* w = settingUserIcon.get()) w->SetSelectIcon(this);
}
