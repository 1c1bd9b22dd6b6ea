/*
 * Builds and runs a single chat row, in one form for other players' messages and one for the
 * player's own. Init fills a pooled row with its message and keeps the pool entry; GetHeight then
 * tells the list how much space to leave for it, and DoDestroy hands the entry back. The two taps
 * work from the chat record and the copy text kept by Init.
 */
#include "social/chat/ChatItem.h"

#include <cmath>

#include "core/AssetVocabulary.h"
#include "core/Locale.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "phone/Clipboard.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

namespace {
constexpr int kFramePadding = 20;  // the background's margin around the text

void RegisterRow(const char* name) {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, name);
    if (engine::Templates::Exists(path)) return;
    // `name` is captured as a pointer, so it must stay valid as long as the template does; the
    // callers pass string constants.
    engine::Templates::Register(path, [name](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, name);
        auto* row = go->AddComponent<ChatItem>();
        engine::Ref<ChatItem> self(row);
        row->frame = P::Sprite(go, "Frame");
        widgets::Button* portrait = P::Button(go, "Portrait", [self] {
            if (ChatItem* r = self.get()) r->OnClick_Portrait();
        });
        row->portrait = portrait->gameObject()->GetComponent<widgets::Sprite>();
        widgets::Button* text = P::Button(go, "Text", [self] {
            if (ChatItem* r = self.get()) r->OnClick_Text();
        });
        row->chatMessage = P::Label(text->gameObject(), "Label");
        // The sender's portrait at the left, the text beside it (a touch there copies it).
        namespace L = widgets::Layout;
        L::Place(portrait->gameObject(), {-305, 0}, {60, 60});
        L::Place(text->gameObject(), {40, 0}, {600, 60});
        return go;
    });
}
}  // namespace

void ChatItem::RegisterTemplates() {
    RegisterRow(TEMPLATE_NAME);
    RegisterRow(MY_TEMPLATE_NAME);
}

// Text and font are both set before RefreshFrame, because the frame is sized from the label's
// printed size. `copied` is kept apart from `text`, which is what the row shows.
void ChatItem::Init(std::shared_ptr<PoolingObjectInfo> entry, const ChatInfo& info, const std::string& text,
                    const std::string& copied, widgets::ScrollView* scroll) {
    poi = std::move(entry);
    chatInfo = info;
    copiedMessage = copied;
    P::SetText(chatMessage, text);
    dragScroll = scroll;
    if (widgets::Label* l = chatMessage.get()) Util::SetTextFont(l);
    RefreshFrame();
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(info.portraitIndex));
}

void ChatItem::RefreshFrame() {
    widgets::Sprite* f = frame.get();
    const widgets::Label* l = chatMessage.get();
    if (!f || !l) return;
    // Rounded up so that the frame isn't shorter than the text: a printed height of 41.2 gives 42
    // + 20 = 62.
    f->SetHeight(static_cast<int>(std::ceil(l->printedSize().y)) + kFramePadding);
}

// Sizes the frame again before reading it, so the answer fits the label as it is now; a row
// without a frame counts as 0.
float ChatItem::GetHeight() {
    RefreshFrame();
    const widgets::Sprite* f = frame.get();
    return f ? static_cast<float>(f->height()) : 0.0f;
}

void ChatItem::DoDestroy() {
    // Letting go of the entry after returning it makes a second call do nothing.
    if (poi) PoolingManager::Instance()->ReturnInPooling(poi);
    poi.reset();
}

void ChatItem::OnClick_Portrait() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, chatInfo.userNo, chatInfo.mainServer,
                                        eUserInfoType::Normal);
}

void ChatItem::OnClick_Text() {
    SoundManager::PlayButtonClick();
    Util::CopyToClipboard(copiedMessage);
    phone::Clipboard::SetText(copiedMessage);
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("텍스트가 복사 되었습니다."), 0, 2.3f);
}
