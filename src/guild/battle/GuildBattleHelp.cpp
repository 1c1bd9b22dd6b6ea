/*
 * Shows the help texts one page at a time. Show builds the page list on its first call and passes
 * the wanted index to SetText, which the two paging buttons also use with curIndex moved by one.
 * The range check and the button states are both in SetText, so page changes should go through it.
 */
#include "guild/battle/GuildBattleHelp.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void GuildBattleHelp::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildBattleHelp";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildBattleHelp");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildBattleHelp>();
        engine::Ref<GuildBattleHelp> self(w);
        w->message = P::Label(body, "Message");
        w->prev = P::Button(body, "Prev", [self] {
            if (GuildBattleHelp* h = self.get()) h->OnClick_Prev();
        });
        w->next = P::Button(body, "Next", [self] {
            if (GuildBattleHelp* h = self.get()) h->OnClick_Next();
        });
        widgets::Button* ok = P::Button(body, "ButtonOK", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        w->ok = P::Label(ok->gameObject(), "Label");
        return go;
    });
}

void GuildBattleHelp::Show(int index) {
    // The pages are added once, since a reopened window would otherwise append them again. They
    // keep the wording looked up then, while the OK label is looked up on every Show.
    if (!inited) {
        inited = true;
        // The first key holds "/r/n" as written, not line breaks.
        content.push_back(Locale::Text("내 대표 영웅 설정/r/n/r/n길드전을 위해 내가 보유한 영웅 또는 길드에서 필요한 영웅을 대표 "
                                       "영웅으로 설정해보세요. 대표 영웅 설정은 길드홈 메뉴에서 변경 가능합니다."));
        content.push_back(Locale::Text("길드 기본 방어 진형 설정\r\n\r\n길드 마스터만 저장 가능하며, 다른 길드가 공격 시 설정한 방어 "
                                       "진형으로 방어를 하게됩니다. 반드시 길드 진형을 설정하시길 바랍니다."));
    }
    P::SetText(ok, Locale::Text("확인"));
    SetText(index);
}

void GuildBattleHelp::SetText(int index) {
    if (index < 0 || index >= static_cast<int>(content.size())) return;
    curIndex = index;
    // Both are enabled first because the page shown before may have disabled one. With two pages,
    // index 0 then disables prev and index 1 disables next; a single page would disable both.
    P::SetEnabled(prev, true);
    P::SetEnabled(next, true);
    if (index == 0) P::SetEnabled(prev, false);
    if (index == static_cast<int>(content.size()) - 1) P::SetEnabled(next, false);
    P::SetText(message, content[static_cast<size_t>(index)]);
}

void GuildBattleHelp::OnClick_Prev() {
    SoundManager::PlayButtonClick();
    // On the first page this asks for -1, which SetText turns down, leaving page and buttons
    // unchanged.
    SetText(curIndex - 1);
}

void GuildBattleHelp::OnClick_Next() {
    SoundManager::PlayButtonClick();
    SetText(curIndex + 1);
}
