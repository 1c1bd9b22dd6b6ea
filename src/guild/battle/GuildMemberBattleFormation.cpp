/*
 * Shows one member's stored formation by combining two server replies. Show empties the slots and
 * asks for the guild army and for the member's formation. The army reply goes to GuildMenuBattle,
 * whose ally hero list SetFormation then reads; the formation reply is kept in formationData.
 * Whichever reply comes second completes the picture, so no order between them is needed.
 */
#include "guild/battle/GuildMemberBattleFormation.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/GuildMenuBattle.h"
#include "guild/battle/GuildBattleHeroPositionItem.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void GuildMemberBattleFormation::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildMemberBattleFormation";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildMemberBattleFormation");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildMemberBattleFormation>();
        w->title = P::Label(body, "Title");
        w->grid = P::Object(body, "Positions");
        w->grid->AddComponent<widgets::Grid>();
        // A slot's place in positionList equals the index given to Make, and ResetSlots relies on
        // that when it calls Init with the same numbers, 0 to 19.
        for (int i = 0; i < SLOT_COUNT; ++i)
            w->positionList.push_back(GuildBattleHeroPositionItem::Make(w->grid.get(), i));
        GuildBattleHeroPositionItem::LayOutSlots(w->grid.get());
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void GuildMemberBattleFormation::ResetSlots() {
    for (size_t i = 0; i < positionList.size(); ++i)
        if (GuildBattleHeroPositionItem* slot = positionList[i].get()) slot->Init(static_cast<int>(i));
}

void GuildMemberBattleFormation::Show(int userNo) {
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드원 전투 진형 정보"));
    // Dropped before the new requests go out: an army reply arriving first would otherwise place
    // the previous member's formation.
    formationData.reset();
    ResetSlots();
    WWWManager* www = WWWManager::Instance();
    // The slots name members: their heroes come from the army as the server has it now.
    const UserData* user = DataManager::Instance()->userData.get();
    RequestGuildArmyClass armyRequest;
    armyRequest.guildNo = user ? user->userGuildData.guildInfo.guildNo : 0;
    www->CallServerAPI(this, eServerAPIType::RequestGuildArmy, armyRequest.ToJson());
    RequestGuildMemberFormationInfoClass request;
    request.userNo = userNo;
    www->CallServerAPI(this, eServerAPIType::RequestGuildMemberFormation, request.ToJson());
}

void GuildMemberBattleFormation::SetFormation() {
    const std::vector<int> none;
    GuildBattleHeroPositionItem::Place(positionList, GuildMenuBattle::Instance()->GetAllyHeroList(),
                                       formationData ? formationData->position.positionList : none);
}

void GuildMemberBattleFormation::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::RequestGuildArmy) {
        // Forwarded whatever the result and before SetFormation, so the placing uses the hero list
        // as GuildMenuBattle leaves it.
        GuildMenuBattle::Instance()->OnResult(apiType, result, data);
        if (formationData) SetFormation();
        return;
    }
    if (apiType != eServerAPIType::RequestGuildMemberFormation) return;
    // A failed result or a reply without the record changes neither formationData nor the slots.
    if (const auto* reply = result == eServerResult::OK ? WWWRecord<GuildMemberFormationInfoClass>(data) : nullptr) {
        formationData = *reply;
        SetFormation();
    }
}
