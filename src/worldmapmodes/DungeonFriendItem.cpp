/*
 * Builds and fills one selectable player row. RegisterTemplate describes the parts once, Init
 * binds a made row to its window and player, and the window can then read the choice through
 * IsSelected and the stored record through GetArmyData. The disabled flag is shared by the toggle
 * and the portrait.
 */
#include "worldmapmodes/DungeonFriendItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"
#include "widgets/TouchBox.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "social/chat/ChatText.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void DungeonFriendItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // A repeated call leaves the first registration in place.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<DungeonFriendItem>();
        row->toggle = P::Toggle(go, "Toggle", nullptr);
        engine::Ref<DungeonFriendItem> self(row);
        widgets::Button* portrait = P::Button(go, "Icon", [self] {
            if (DungeonFriendItem* r = self.get()) r->OnClick_UserInfo();
        });
        row->icon = P::Sprite(portrait->gameObject(), "Portrait");
        row->nickname = P::Label(go, "Nickname");
        row->stage = P::Label(go, "Stage");
        // The choice at the left end, the portrait beside it, the name over the best stage.
        widgets::Layout::Place(row->toggle->gameObject(), {-270, 0}, {70, 70});
        widgets::Layout::Place(portrait->gameObject(), {-170, 0}, {90, 90});
        widgets::Layout::Place(row->nickname->gameObject(), {40, 20});
        widgets::Layout::Place(row->stage->gameObject(), {40, -20});
        return go;
    });
}

void DungeonFriendItem::Init(WorldMapDungeon* window, const ArmyUserInfoClass& user, bool selected) {
    parent = window;
    userData = user;
    if (widgets::Toggle* t = toggle.get()) t->Set(selected, false);
    // Clears a lock left from an earlier use of the row, so each Init starts with a row that takes
    // touches.
    SetToggleDisable(false);
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(user.portrait));
    // Markup is taken out so that a nickname cannot change how the label is drawn.
    P::SetText(nickname, ChatText::NoMarkup(user.nickname));
    P::SetText(stage, Format::Str("{0}: {1}", Locale::Text("최고 클리어 스테이지"), user.realMaxStage));
}

bool DungeonFriendItem::IsSelected() const {
    const widgets::Toggle* t = toggle.get();
    return t && t->value();
}

void DungeonFriendItem::OnClick_UserInfo() {
    const WorldMapDungeon* window = parent.get();
    // The profile opens only while the row is not disabled and the window's start button is
    // enabled.
    if (isDisable || !window || !window->IsStartButtonEnable()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, userData.userNo);
}

void DungeonFriendItem::SetToggleDisable(bool disable) {
    isDisable = disable;
    if (widgets::Toggle* t = toggle.get())
        if (auto* box = t->gameObject()->GetComponent<widgets::TouchBox>()) box->SetEnabled(!disable);
}
