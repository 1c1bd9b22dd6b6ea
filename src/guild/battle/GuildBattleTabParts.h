#pragma once
// What both guild war tabs (the guild area's and the battle menu's) are made of besides their rows: the
// ticket widgets and the buttons to the guild battle windows, each bound to the tab's handler of the
// same name, and the opening those handlers share.
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/eMessageBoxType.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Layout.h"

class iMessageBox;

namespace GuildBattleTabParts {

// Guild buttons do nothing while a window is open; otherwise the click sound and the window, with the tab
// as its result receiver.
void OpenWindow(iMessageBox* tab, eMessageBoxType window);

// The buttons go in one row at `buttonRowY` (the tab's units), above its battle rows.
template <class Tab>
void Make(Tab* tab, float buttonRowY) {
    namespace P = ItemWindowParts;
    engine::GameObject* root = tab->gameObject();
    engine::Ref<Tab> self(tab);
    auto on = [self](void (Tab::*handler)()) {
        return [self, handler] {
            if (Tab* t = self.get()) (t->*handler)();
        };
    };
    if (!tab->ticketCount) tab->ticketCount = P::Label(root, "TicketCount");
    if (!tab->assetProgress) {
        tab->assetProgress = P::Sprite(root, "AssetProgress");
        tab->assetProgress->type = widgets::Sprite::Type::Filled;
    }
    if (!tab->assetRemain) tab->assetRemain = P::Label(root, "AssetRemain");
    if (root->FindChild("Ranking")) return;
    std::vector<engine::GameObject*> row;
    row.push_back(P::Button(root, "Ranking", on(&Tab::OnClick_Ranking))->gameObject());
    row.push_back(P::Button(root, "Reward", on(&Tab::OnClick_Reward))->gameObject());
    row.push_back(P::Button(root, "BattleLog", on(&Tab::OnClick_BattleLog))->gameObject());
    row.push_back(P::Button(root, "BattleFormation", on(&Tab::OnClick_BattleFormation))->gameObject());
    row.push_back(P::Button(root, "TicketLog", on(&Tab::OnClick_GuildBattleTicketLog))->gameObject());
    row.push_back(P::Button(root, "Help", on(&Tab::OnClick_Help))->gameObject());
    row.push_back(P::Button(root, "TicketInfo", on(&Tab::OnClick_GuildBattleTicketInfo))->gameObject());
    for (engine::GameObject* b : row) widgets::Layout::Size(b, {94, 60});
    widgets::Layout::Row(row, {-300, buttonRowY}, 100);
}

}  // namespace GuildBattleTabParts
