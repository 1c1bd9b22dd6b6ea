/*
 * Shows the season's best player as a portrait and nickname that open the profile. Awake builds
 * the parts, Init asks the server, and OnResult stores the reply that the later tap reads.
 */
#include "battlemenu/SeasonPvPBest.h"

#include "core/AssetVocabulary.h"
#include "core/SoundManager.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/ItemWindowParts.h"
#include "quests/MissionManager.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

void SeasonPvPBest::Awake() {
    // A second call would build the objects twice.
    if (main) return;
    engine::GameObject* go = P::Object(gameObject(), "Main");
    main = go;
    portrait = P::Sprite(go, "Portrait");
    nickname = P::Label(go, "Nickname");
    nickname->SetSupportEncoding(false);
    engine::Ref<SeasonPvPBest> self(this);
    P::Button(go, "Button", [self] {
        if (SeasonPvPBest* s = self.get()) s->OnClick_UserInfo();
    });
}

void SeasonPvPBest::Init() {
    // Until every mission is completed no request goes out and the display stays unfilled.
    if (MissionManager::CompletedAllMission())
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestSeasonBestUser);
}

void SeasonPvPBest::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestSeasonBestUser || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<SeasonBestUserClass>(data);
    if (!reply) return;
    bestUser = *reply;
    inited = true;
    // User number 0 means there is no best player. The reply still counts as received, but the
    // portrait and name stay untouched.
    if (bestUser.userNo == 0) return;
    P::SetText(nickname, bestUser.nickname);
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(bestUser.portrait));
}

void SeasonPvPBest::OnClick_UserInfo() {
    // Taps are ignored while the character inventory is open.
    if (CharacterInventoryUI::IsShow()) return;
    if (GetBestUserNo() == 0) return;  // nobody to open yet
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, bestUser.userNo);
}

bool SeasonPvPBest::IsShow() const { return P::IsActive(main); }
