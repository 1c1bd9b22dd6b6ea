/*
 * Turns a log entry into a line of text by looking its type up in a table of sentences. Init
 * copies the entry first, because GetUserNickName, GetPoint and the later press all read from that
 * copy.
 */
#include "guild/GuildExpLogItem.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "server/CommonDefinition.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

namespace {

using L = eGuildExperienceLogType;

// The sentence of each entry type and what fills its {0}: the member's nickname, or a member count.
struct LogSentence {
    L type;
    std::string_view key;
    int memberCount;  // 0: the nickname
};
// The three attendance counts share one sentence and differ only in the number put in. A new entry
// type needs a row here, or Init finds no sentence for it.
constexpr LogSentence kSentences[] = {
    {L::MemberAttendance, Locale::Key("유저 {0} 출석 길드 경험치 보상 +{1}"), 0},
    {L::MemberAttendance5, Locale::Key("길드원 출석 {0}명 길드 경험치 보상 +{1}"), 5},
    {L::MemberAttendance10, Locale::Key("길드원 출석 {0}명 길드 경험치 보상 +{1}"), 10},
    {L::MemberAttendance20, Locale::Key("길드원 출석 {0}명 길드 경험치 보상 +{1}"), 20},
    {L::MemberGuildBattleWin, Locale::Key("유저 {0} 길드전 승리 경험치 보상 +{1}"), 0},
    {L::ResearchCompleted, Locale::Key("유저 {0} 연구 완료 길드 경험치 보상 +{1}"), 0},
};

}  // namespace

void GuildExpLogItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildExpLogItem>();
        engine::Ref<GuildExpLogItem> self(row);
        widgets::Button* button = P::Button(go, "Content", [self] {
            if (GuildExpLogItem* r = self.get()) r->OnClick_UserInfo();
        });
        row->content = P::Label(button->gameObject(), "Label");
        // The line begins with the time in square brackets, which must be printed and not taken
        // for a colour code.
        row->content->SetSupportEncoding(false);
        return go;
    });
}

void GuildExpLogItem::Init(const GuildExperienceLogClass& entry) {
    log = entry;
    for (const LogSentence& s : kSentences) {
        if (s.type != log.guildExpLogType) continue;
        // For MemberAttendance10 the count is 10, so {0} becomes 10 and the nickname is not used;
        // for MemberAttendance it is 0, so {0} becomes the nickname. {1} is the experience in both
        // cases.
        const std::string sentence = s.memberCount == 0
                                         ? Format::Str(Locale::Text(s.key), GetUserNickName(), GetPoint())
                                         : Format::Str(Locale::Text(s.key), s.memberCount, GetPoint());
        P::SetText(content, Format::Str("[{0}] {1}", log.logTime, sentence));
        return;
    }
    // Another type leaves the row's text as it was.
}

std::string GuildExpLogItem::GetUserNickName() const { return Format::Str("{0}", ChatText::NoMarkup(log.nickname)); }

// The amount is looked up by entry type and not read from the entry, so a change to that lookup
// also changes what older entries show.
std::string GuildExpLogItem::GetPoint() const {
    return Format::Str("{0}", CommonDefinition::GetGuildIncreaseExpAmount(log.guildExpLogType));
}

void GuildExpLogItem::OnClick_UserInfo() {
    // A research entry names a member too, yet a press on it does nothing, not even the click
    // sound.
    if (log.guildExpLogType != L::MemberAttendance && log.guildExpLogType != L::MemberGuildBattleWin) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, log.userNo);
}
