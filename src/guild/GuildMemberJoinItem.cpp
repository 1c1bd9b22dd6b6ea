/*
 * Shows one applicant and sends the master's decision on the join request to the server. Init
 * fills the row and enables the two buttons for a guild master only. Both buttons end in Decide,
 * which sends one request with an accept flag, and the reply in OnResult takes the row off the
 * list. Accepting first checks that the guild has room; the server's answer settles the outcome in
 * either case.
 */
#include "guild/GuildMemberJoinItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Templates.h"
#include "guild/GuildManage.h"
#include "guild/UserGuildData.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/CommonDefinition.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildMemberJoinItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Repeated calls stop here, so the template is registered once.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildMemberJoinItem>();
        engine::Ref<GuildMemberJoinItem> self(row);
        // Wraps a member function as a click callback. The Ref and the handler are copied into the
        // inner lambda, because this helper no longer exists when the click comes.
        auto on = [self](void (GuildMemberJoinItem::*handler)()) {
            return [self, handler] {
                if (GuildMemberJoinItem* r = self.get()) (r->*handler)();
            };
        };
        row->icon = P::Button(go, "Icon", on(&GuildMemberJoinItem::OnClick_ShowUserInfo))->gameObject()->GetComponent<widgets::Sprite>();
        row->flag = P::Sprite(go, "Flag");
        row->nickname = P::Label(go, "Nickname");
        row->stage = P::Label(go, "Stage");
        row->info = P::Label(go, "Info");
        row->buttonDenial = P::Button(go, "Denial", on(&GuildMemberJoinItem::OnClick_Denial));
        row->buttontDenialLabel = P::Label(row->buttonDenial->gameObject(), "Label");
        row->buttonAccept = P::Button(go, "Accept", on(&GuildMemberJoinItem::OnClick_Accept));
        row->buttonAcceptLabel = P::Label(row->buttonAccept->gameObject(), "Label");
        // The portrait on the left, the refusal and acceptance buttons side by side on the right.
        widgets::Layout::Place(row->icon->gameObject(), {-270, 0}, {100, 100});
        widgets::Layout::Place(row->buttonDenial->gameObject(), {150, 0}, {130, 60});
        widgets::Layout::Place(row->buttonAccept->gameObject(), {290, 0}, {130, 60});
        return go;
    });
}

void GuildMemberJoinItem::Init(GuildManage* window, const GuildUserInfo& applicant) {
    parent = window;
    // A copy, so the decision and the profile box can use the user number without the caller's
    // list staying alive.
    userInfo = applicant;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(applicant.portraitIndex));
    if (widgets::Sprite* f = flag.get()) {
        // The sprite is shown only for a known location. The active state is set in both cases, so
        // a row used again does not keep the earlier applicant's visibility.
        f->gameObject()->SetActive(!applicant.location.empty());
        f->SetSpriteName(applicant.location);
    }
    const UserData* user = DataManager::Instance()->userData.get();
    // Points into the player's live guild record. The guild number and the member count are
    // therefore read as they are at the click, not as they were when the row was filled. It is
    // null without a user record.
    guildInfo = user ? &user->userGuildData.guildInfo : nullptr;
    P::SetText(stage, Format::Str("{0}: {1}", Locale::Text("스테이지 클리어"), ExtensionMethods::ToNumberFormat(applicant.realMaxClearStage)));
    P::SetText(info, Format::Str("{0}: {1}", Locale::Text("최근 접속"), Util::GetRecentlyConnectTime(applicant.lastSaveTime)));
    P::SetText(buttontDenialLabel, Locale::Text("거부"));
    P::SetText(buttonAcceptLabel, Locale::Text("승인"));
    P::SetText(nickname, ChatText::NoMarkup(applicant.userNickName));
    const bool master = user && user->userGuildData.IsImMaster();
    // Both buttons stay visible for ordinary members but do not respond; only the master may
    // decide.
    P::SetEnabled(buttonDenial, master);
    P::SetEnabled(buttonAccept, master);
}

void GuildMemberJoinItem::Decide(bool accept) {
    RequestGuildRequestJoinDecisionClass request;
    // Guild number 0 is sent when there is no guild record.
    request.guildNo = guildInfo ? guildInfo->guildNo : 0;
    request.userNo = userInfo.userNo;
    request.accept = accept;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildRequestJoinDecision, request.ToJson());
}

void GuildMemberJoinItem::OnClick_Denial() {
    SoundManager::PlayButtonClick();
    Decide(false);
}

void GuildMemberJoinItem::OnClick_Accept() {
    SoundManager::PlayButtonClick();
    // The test is >=, so a full guild is refused as well as an overfull one: if the limit were 30,
    // 29 members would let the request go and 30 would stop it. The cast avoids comparing a signed
    // with an unsigned number. A denial skips this check, since it adds nobody.
    if (guildInfo && guildInfo->guildMemerList.size() >= static_cast<size_t>(CommonDefinition::MAXIMUM_GUILD_MEMBER_COUNT)) {
        Toast::Show(eToastType::CenterMessage,
                    Format::Str(Locale::Text("길드원 정원 초과.(최대 길드원 수: {0}명)"), CommonDefinition::MAXIMUM_GUILD_MEMBER_COUNT),
                    0, 2.3f);
        return;
    }
    Decide(true);
}

void GuildMemberJoinItem::OnClick_ShowUserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, userInfo.userNo);
}

void GuildMemberJoinItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    // A failed call leaves the row in place with its buttons, so the master can decide again.
    if (apiType != eServerAPIType::RequestGuildRequestJoinDecision || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<RequestGuildRequestJoinDecisionResultClass>(data);
    // The call itself can succeed while the decision fails: a reply of another type gives a null
    // record, and the record can carry its own Error. Both show the toast and keep the row.
    if (!reply || reply->result == eRequestGuildRequestJoinDecisionResult::Error) {
        Toast::Show(eToastType::CenterMessage, Locale::Text("에러가 발생했습니다."), 0, 2.3f);
        return;
    }
    // Reached after a denial as well as an acceptance: the request is settled, so the row goes
    // either way. It is hidden before the join request grid is laid out again.
    gameObject()->SetActive(false);
    if (GuildManage* window = parent.get())
        if (widgets::Grid* g = window->panel[2].grid.get()) g->Reposition();
}
