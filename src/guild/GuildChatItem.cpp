/*
 * Registers the template of a chat row once and fills each row from one chat line. Init keeps its
 * own copy of the line, so a later press on the portrait can still open that sender's profile by
 * chat.userNo.
 */
#include "guild/GuildChatItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "social/chat/ChatManager.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

void GuildChatItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildChatItem>();
        engine::Ref<GuildChatItem> self(row);
        // The press goes through a Ref that is checked first, so it does nothing once the row is
        // gone.
        widgets::Button* portrait = P::Button(go, "Icon", [self] {
            if (GuildChatItem* r = self.get()) r->OnClick_ShowUserInfo();
        });
        row->icon = portrait->gameObject()->GetComponent<widgets::Sprite>();
        row->message = P::Label(go, "Message");
        row->message->SetSupportEncoding(false);
        return go;
    });
}

void GuildChatItem::Init(const ChatInfo& line) {
    chat = line;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(chat.portraitIndex));
    // The message is made plain first and stripped second, so whatever TextToPlain yields still
    // passes through NoMarkup before it is joined to the nickname.
    P::SetText(message, Format::Str("{0}: {1}", ChatText::NoMarkup(chat.userNickname),
                                    ChatText::NoMarkup(ChatManager::TextToPlain(chat.message))));
}

void GuildChatItem::OnClick_ShowUserInfo() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (stack->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    stack->Show(this, eMessageBoxType::ShowUserInfo, chat.userNo);
}
