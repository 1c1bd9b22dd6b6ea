/*
 * Lets the player edit an attack formation before a search or a battle. Show picks the title and
 * one of two buttons by the given type and then opens the editor; either button ends in the same
 * handler, which confirms. StoredFormation and Save connect the base editor to the formation kept
 * by GuildMenuBattle.
 */
#include "guild/battle/GuildBattleSearch.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/GuildMenuBattle.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildBattleSearch::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildBattleSearch";
    // A second call leaves the registered template as it is.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildBattleSearch");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildBattleSearch>();
        MakeParts(w, body);
        engine::Ref<GuildBattleSearch> self(w);
        // One callback serves both buttons, since they differ in caption and not in action.
        auto onSearch = [self] {
            if (GuildBattleSearch* s = self.get()) s->OnClick_Search();
        };
        widgets::Button* searchButton = P::Button(body, "ButtonSearch", onSearch);
        widgets::Button* startButton = P::Button(body, "ButtonStart", onSearch);
        w->buttons = {engine::Ref<engine::GameObject>(searchButton->gameObject()),
                      engine::Ref<engine::GameObject>(startButton->gameObject())};
        w->search = P::Label(searchButton->gameObject(), "Label");
        // One of the two shows at a time, in the bottom row's right place.
        widgets::Layout::Place(searchButton->gameObject(), {150, -500}, {200, 72});
        widgets::Layout::Place(startButton->gameObject(), {150, -500}, {200, 72});
        w->start = P::Label(startButton->gameObject(), "Label");
        return go;
    });
}

void GuildBattleSearch::Show(eGuildBattleSearchType type) {
    guildBattleSearchType = type;
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(autoLabel, Locale::Text("진형 자동 설정"));
    // Both are hidden first, so a window shown earlier with the other type does not end up with
    // two buttons.
    for (const auto& b : buttons) P::SetActive(b, false);
    if (type == eGuildBattleSearchType::MaterialDungeon) {
        P::SetText(title, Locale::Text("진형 설정"));
        P::SetText(start, Locale::Text("전투 시작"));
        P::SetActive(buttons[1], true);
    } else {
        P::SetText(title, Locale::Text("길드전 진형 설정"));
        P::SetText(search, Locale::Text("검색"));
        P::SetActive(buttons[0], true);
    }
    Open();
}

void GuildBattleSearch::OnClick_Search() {
    SoundManager::PlayButtonClick();
    Confirm();
}

// The search type plays no part here or in Save, so a guild battle search and the material dungeon
// share one formation.
const std::vector<int>& GuildBattleSearch::StoredFormation() const {
    return GuildMenuBattle::Instance()->GetAllyPosition();
}

void GuildBattleSearch::Save(const std::vector<int>& formation) { GuildMenuBattle::Instance()->SetPosition(formation); }
