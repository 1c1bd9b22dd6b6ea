/*
 * Adds a tick box to the squad row and a way to lock the row. Init must run before
 * SetToggleDisable, because it clears the flag that the lock sets. The icon button made by
 * MakeParts reaches the override of OnClick_UserInfo here, so a locked row opens no profile
 * either.
 */
#include "guild/battle/GuildEliteBattleSelectMemberItem.h"

#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildEliteBattleSelectMemberItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildEliteBattleSelectMemberItem>();
        MakeParts(go, row);
        row->toggle = P::Toggle(go, "Toggle", nullptr);
        // The portrait at the left edge (the member's profile), the tick box at the right.
        widgets::Layout::Place(row->icon->gameObject(), {-270, 0}, {100, 100});
        widgets::Layout::Place(row->toggle->gameObject(), {280, 0}, {80, 80});
        return go;
    });
}

void GuildEliteBattleSelectMemberItem::Init(const GuildUserInfo& member) {
    GuildEliteBattleSquadItem::Init(member);
    isDisable = false;
}

void GuildEliteBattleSelectMemberItem::SetToggleDisable() {
    isDisable = true;
    if (widgets::Toggle* t = toggle.get()) t->SetEnabled(false);
}

// A missing toggle counts as unticked; isDisable is not consulted, so a locked row still reports
// the value its box holds.
bool GuildEliteBattleSelectMemberItem::IsTicked() const {
    const widgets::Toggle* t = toggle.get();
    return t && t->value();
}

void GuildEliteBattleSelectMemberItem::OnClick_UserInfo() {
    if (isDisable) return;
    GuildEliteBattleSquadItem::OnClick_UserInfo();
}
