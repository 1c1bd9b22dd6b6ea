/*
 * Builds the guild search dialog from a registered template and lets it confirm only with a name
 * that passes the checks. Show empties the input and the label that mirrors it. OnClick_Ok copies
 * the input into that label, measures the label and closes the dialog with Confirm. GetSearchText
 * then reads the label, so the label carries the name from the check to the caller.
 */
#include "guild/SearchGuild.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/CreateGuild.h"
#include "guild/GuildNameRule.h"
#include "social/settings/TypedText.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/TextInput.h"

namespace P = ItemWindowParts;

void SearchGuild::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SearchGuild";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SearchGuild");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SearchGuild>();
        engine::Ref<SearchGuild> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        CreateGuild::MakeTextField(body, "SearchInput", w->searchInput, w->search);
        // The callback holds a Ref, not a raw pointer, and does nothing once the window is gone.
        w->button = P::Button(body, "Button", [self] {
            if (SearchGuild* s = self.get()) s->OnClick_Ok();
        });
        w->buttonLabel = P::Label(w->button->gameObject(), "Label");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The name field above the search button.
        widgets::Layout::Place(body->FindChild("SearchInput"), {0, 100}, {500, 72});
        widgets::Layout::Place(w->button->gameObject(), {0, -100}, {240, 80});
        return go;
    });
}

void SearchGuild::Show() {
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 검색"));
    P::SetText(info, Locale::Text("검색할 길드명을 입력하세요."));
    P::SetText(buttonLabel, Locale::Text("길드 검색"));
    if (widgets::TextInput* i = searchInput.get()) i->SetValue("", false);
    // Cleared along with the input, or GetSearchText would still give the name of the previous
    // search.
    P::SetText(search, "");
}

void SearchGuild::OnClick_Ok() {
    SoundManager::PlayButtonClick();
    std::string text;
    const bool typedOk = TypedText::Check(searchInput.get(), text);  // first line, no blank, no special character
    // This must come before the width is read, because the label itself is measured.
    P::SetText(search, searchInput ? searchInput->value() : text);
    if (!typedOk) return;
    const float width = search ? search->printedSize().x : 0;
    auto refuse = [](const std::string& message) { Toast::Show(eToastType::CenterMessage, message, 0, 2.3f); };
    // A width exactly on either limit passes. A refusal leaves the dialog open with the typed name
    // in place.
    if (width < GuildNameRule::MIN_NAME_WIDTH) return refuse(Locale::Text("길드명이 너무 짧습니다."));
    if (width > GuildNameRule::MAX_NAME_WIDTH) return refuse(Locale::Text("길드명이 너무 깁니다."));
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

std::string SearchGuild::GetSearchText() const { return search ? search->text() : std::string(); }
