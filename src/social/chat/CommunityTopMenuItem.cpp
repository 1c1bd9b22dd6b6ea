/*
 * Builds one channel tab and passes its clicks on to the chat panel. Make creates the parts, Init
 * then ties the tab to a channel, and a click runs OnClick_Selected, which either refuses or calls
 * ChatManager::SetSelected. The click itself leaves the tab's selected flag and colours alone;
 * they change in the tab's own SetSelected.
 */
#include "social/chat/CommunityTopMenuItem.h"

#include "core/AssetVocabulary.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/chat/ChatManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

CommunityTopMenuItem* CommunityTopMenuItem::Make(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = P::Object(parent, name);
    auto* tab = go->AddComponent<CommunityTopMenuItem>();
    // The click handler holds a Ref and tests it, so a click that arrives once the Ref is empty
    // does nothing.
    engine::Ref<CommunityTopMenuItem> self(tab);
    tab->button = P::Button(go, "Frame", [self] {
        if (CommunityTopMenuItem* t = self.get()) t->OnClick_Selected();
    });
    // The frame is the button's own sprite, so SetSelected recolours the button itself.
    tab->frame = tab->button->gameObject()->GetComponent<widgets::Sprite>();
    tab->title = P::Label(go, "Title");
    tab->newIcon = P::Object(go, "NewIcon");
    tab->newIcon->SetActive(false);
    return tab;
}

void CommunityTopMenuItem::Init(eChatType type) {
    chatType = type;
    // Init clears the new-message mark, so a mark that must survive has to be set again
    // afterwards.
    P::SetActive(newIcon, false);
    switch (type) {
        case eChatType::Normal: P::SetText(title, Locale::Text("일반")); break;
        case eChatType::Guild: P::SetText(title, Locale::Text("길드")); break;
        default: P::SetText(title, Locale::Text("귓속말")); break;
    }
    P::SetEnabled(button, type != eChatType::Whisper);
}

void CommunityTopMenuItem::SetSelected(bool select) {
    selected = select;
    if (widgets::Sprite* f = frame.get()) f->SetColor(select ? Util::ToColor(255, 255, 255) : Util::ToColor(148, 148, 148));
    if (widgets::Label* l = title.get()) l->SetColor(select ? Util::ToColor(255, 207, 144) : Util::ToColor(154, 126, 89));
}

void CommunityTopMenuItem::OnClick_Selected() {
    SoundManager::PlayButtonClick();
    if (chatType == eChatType::Whisper) return;
    const UserData* user = DataManager::Instance()->userData.get();
    // Missing user data counts as having no guild, so the guild tab is refused with the toast in
    // that case too.
    if (chatType == eChatType::Guild && !(user && user->userGuildData.IsJoinedGuild())) {
        Toast::Show(eToastType::WorldMapMessage, Locale::Text("길드에 먼저 가입하세요."), 0, 2.3f);
        return;
    }
    if (ChatManager* chat = ChatManager::Current()) chat->SetSelected(this);
}

void CommunityTopMenuItem::UpdatePos(float x) { gameObject()->transform().SetLocalPosition({x, 0, 0}); }
