#pragma once
// The season's elite squad as the guild master named it (window GuildEliteBattleSquad), read only; a guild
// without one says so. A squad member who has left the guild has no row.
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class GuildEliteBattleSquad : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float FILL_DELAY = 0.1f;

    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> title, info, info2;

    void Show() override;
    void AddItem();

    static void RegisterTemplate();
};
