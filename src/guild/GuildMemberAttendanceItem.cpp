/*
 * Builds and fills one row of the attendance list, and opens the member's profile when the
 * portrait is tapped. RegisterTemplate lays out the parts and stores them in the row's Refs, and
 * Init writes one member into them. Init also keeps its own copy of the member record, from which
 * the later tap takes the user number.
 */
#include "guild/GuildMemberAttendanceItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

void GuildMemberAttendanceItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // A second call returns here, so the template is registered once.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildMemberAttendanceItem>();
        engine::Ref<GuildMemberAttendanceItem> self(row);
        widgets::Button* portrait = P::Button(go, "Icon", [self] {
            if (GuildMemberAttendanceItem* r = self.get()) r->OnClick_UserInfo();
        });
        row->icon = portrait->gameObject()->GetComponent<widgets::Sprite>();
        row->info = P::Label(go, "Info");
        row->nickname = P::Label(go, "Nickname");
        row->nickname->SetSupportEncoding(false);
        row->flag = P::Sprite(go, "Flag");
        row->attendanceLabel = P::Label(go, "AttendanceLabel");
        row->check = P::Sprite(go, "Check");
        return go;
    });
}

void GuildMemberAttendanceItem::Init(const GuildUserInfo& member, bool IsGuildMaster, bool attendance) {
    userInfo = member;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(member.portraitIndex));
    if (widgets::Sprite* f = flag.get()) {
        // An empty location hides the flag and leaves its old sprite name alone. A row filled
        // again with a known location shows it again, because both cases set the active state.
        f->gameObject()->SetActive(!member.location.empty());
        if (!member.location.empty()) f->SetSpriteName(member.location);
    }
    const std::string role = IsGuildMaster ? Locale::Text("길드 마스터") : Locale::Text("길드원");
    P::SetText(attendanceLabel, Locale::Text("출석 체크"));
    // The mark stays visible either way and only its alpha differs: 1.0 for a member who attended,
    // 0.1 as a faint placeholder for one who did not.
    if (widgets::Sprite* c = check.get()) c->SetColor(engine::Color{1, 1, 1, attendance ? 1.0f : 0.1f});
    // The player's own row shows the role alone; the last connection is added for the other
    // members.
    const bool own = member.userNo == DataManager::Instance()->GetUserNo();
    P::SetText(info, own ? role
                         : Format::Str("{0}  |  {1}: {2}", role, Locale::Text("최근 접속"),
                                       Util::GetRecentlyConnectTime(member.lastSaveTime)));
    // Nicknames are typed by players, so they go through NoMarkup before they reach the label.
    P::SetText(nickname, ChatText::NoMarkup(member.userNickName));
}

void GuildMemberAttendanceItem::OnClick_UserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, userInfo.userNo);
}
