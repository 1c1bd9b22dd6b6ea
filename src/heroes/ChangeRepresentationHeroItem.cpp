/*
 * Turns a tap on a hero row into the player's new representative. Init fills the row from the
 * window's data; OnClick_Select writes the choice into the local save data and the guild member
 * list, then sends it to the server with this row as receiver. OnResult publishes the accepted
 * hero in the static changedRepHeroID and closes the window.
 */
#include "heroes/ChangeRepresentationHeroItem.h"

#include <algorithm>
#include <cctype>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Layout.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

void ChangeRepresentationHeroItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ChangeRepresentationHeroItem>();
        engine::Ref<ChangeRepresentationHeroItem> self(row);
        row->icon = P::Sprite(go, "Icon");
        row->selected = P::Object(go, "Selected");
        // The button keeps a Ref to the row, so a tap handler that outlives the row does nothing.
        widgets::Button* b = P::Button(go, "Select", [self] {
            if (ChangeRepresentationHeroItem* r = self.get()) r->OnClick_Select();
        });
        row->selectLabel = P::Label(b->gameObject(), "Label");
        // The portrait and the mark of the current choice on the left, the select button at the right end.
        P::PlaceAll(go, {{"Icon", {-220, 0}, {110, 110}}, {"Selected", {-120, 0}, {60, 60}}, {"Select", {190, 0}, {180, 72}}});
        return go;
    });
}

void ChangeRepresentationHeroItem::Init(int heroSlot, eUnitID heroUnitID, bool isSelected) {
    slot = heroSlot;
    unitID = heroUnitID;
    P::SetText(selectLabel, Locale::Text("선택"));
    P::SetActive(selected, isSelected);
    // Portrait sprites are looked up by the unit's enum name in lower case, so a new eUnitID value
    // needs a sprite of that name. The cast to unsigned char matters because tolower is undefined
    // for negative values.
    std::string portrait(codec::EnumName(unitID));
    std::transform(portrait.begin(), portrait.end(), portrait.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(portrait);
}

void ChangeRepresentationHeroItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    DataManager* data = DataManager::Instance();
    UserData* user = data->userData.get();
    if (!user) return;
    // The choice holds on the phone at once; the server only hears of it.
    user->userSaveData.representationHeroID = static_cast<int>(unitID);
    user->userSaveData.representationHeroIndex = slot;
    const int me = data->GetUserNo();
    // Bound by reference so that the write below lands in the stored guild list and not in a copy.
    // If no member carries the player's number, the list stays as it is.
    auto& members = user->userGuildData.guildInfo.guildMemerList;
    auto mine = std::find_if(members.begin(), members.end(), [me](const GuildUserInfo& m) { return m.userNo == me; });
    if (mine != members.end()) mine->representationHeroID = unitID;
    RequestChangeRepresentationHeroClass request;
    request.userID = DataManager::GetUserID();
    request.heroSlot = slot;
    request.heroUnitID = unitID;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestChangeRepresentationHero, request.ToJson());
}

void ChangeRepresentationHeroItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    // Any other result leaves the window open, while the choice written by OnClick_Select stays in
    // the local data.
    if (apiType != eServerAPIType::RequestChangeRepresentationHero || result != eServerResult::OK) return;
    // Set before the window closes, so that whoever is told of Confirm can already read the new
    // hero here.
    changedRepHeroID = unitID;
    CloseOwnMessageBox(eMessageBoxType::ChangeRepresentationHero, eMessageBoxResult::Confirm);
}
