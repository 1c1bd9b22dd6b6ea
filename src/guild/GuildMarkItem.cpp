/*
 * Draws one guild mark as a button with a selection frame and passes a tap on to the window that
 * made the row. RegisterTemplate sets up the template, then one of the two Init calls binds the
 * row to its window and sets the picture. A tap does not move the frame here: the owner receives
 * the row through SetSelectIcon and decides what is selected.
 */
#include "guild/GuildMarkItem.h"

#include "core/AssetVocabulary.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "guild/CreateGuild.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildMarkItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildMarkItem>();
        // The click callback holds a Ref and tests it, so it does not rely on the row still being
        // there when it runs.
        engine::Ref<GuildMarkItem> self(row);
        widgets::Button* button = P::Button(go, "Icon", [self] {
            if (GuildMarkItem* r = self.get()) r->OnClick_Select();
        });
        row->icon = button->gameObject()->GetComponent<widgets::Sprite>();
        row->selectFrame = P::Object(go, "SelectFrame");
        widgets::Layout::Place(button->gameObject(), {0, 0}, {90, 90});  // a mark in its 100 cell
        return go;
    });
}

void GuildMarkItem::SetIcon(int markIndex) {
    index = markIndex;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetGuildIcon(markIndex));
}

void GuildMarkItem::Init(CreateGuild* owner, int markIndex) {
    createGuild = owner;
    // Clearing the other owner keeps at most one of the two set; OnClick_Select tests createGuild
    // first and would otherwise report to the wrong window.
    guildManage = nullptr;
    SetIcon(markIndex);
    SetSelect(false);
}

void GuildMarkItem::Init(engine::Behaviour* manageWindow, int markIndex) {
    createGuild = nullptr;
    guildManage = manageWindow;
    SetIcon(markIndex);
    const UserData* user = DataManager::Instance()->userData.get();
    // Without a user record no row starts selected.
    SetSelect(user && user->userGuildData.guildInfo.guildMark == markIndex);
}

void GuildMarkItem::SetSelect(bool select) { P::SetActive(selectFrame, select); }

// The frame's active state is the selection itself; there is no separate flag to keep in step.
bool GuildMarkItem::IsSelected() const { return P::IsActive(selectFrame); }

void GuildMarkItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    if (CreateGuild* w = createGuild.get()) {
        w->SetSelectIcon(this);
        return;
    }
    // The window is held as a plain Behaviour, so the interface is reached by a cross-cast, which
    // yields null when there is no window or it does not implement iGuildMarkOwner.
    if (auto* owner = dynamic_cast<iGuildMarkOwner*>(guildManage.get())) owner->SetSelectIcon(this);
}
