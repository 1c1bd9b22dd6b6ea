/*
 * Makes the shared formation editor into the default defence window. Show sets the texts and calls
 * Open, which requests the army and leads to the rows and slots being filled. The setting button
 * leads through the guild master check to Confirm, which calls Save here once enough members are
 * placed.
 */
#include "guild/battle/GuildBattleFormation.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/GuildMenuBattle.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildBattleFormation::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildBattleFormation";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildBattleFormation");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildBattleFormation>();
        MakeParts(w, body);
        engine::Ref<GuildBattleFormation> self(w);
        w->button = P::Button(body, "ButtonSetting", [self] {
            if (GuildBattleFormation* s = self.get()) s->OnClick_Setting();
        });
        w->setting = P::Label(w->button->gameObject(), "Label");
        widgets::Layout::Place(w->button->gameObject(), {150, -500}, {200, 72});
        return go;
    });
}

void GuildBattleFormation::Show() {
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 기본 방어 진형 설정"));
    P::SetText(autoLabel, Locale::Text("진형 자동 설정"));
    P::SetText(setting, Locale::Text("기본 방어 진형 설정"));
    // Enabled for every member; the guild master check waits until the button is pressed.
    P::SetEnabled(button, true);
    Open();
}

void GuildBattleFormation::OnClick_Setting() {
    SoundManager::PlayButtonClick();
    const UserData* user = DataManager::Instance()->userData.get();
    // Missing user data counts as not being the master. The check comes before Confirm, so other
    // members get this message whatever they have placed, and nothing is saved.
    if (!user || !user->userGuildData.IsImMaster()) {
        Toast::Show(eToastType::CenterMessage, Locale::Text("길드 마스터만 적용이 가능합니다."), 0, 2.3f);
        return;
    }
    Confirm();
}

// Read whenever AddItem fills the slots, so each filling starts from the hub's formation and not
// from an earlier unsaved placing.
const std::vector<int>& GuildBattleFormation::StoredFormation() const {
    return GuildMenuBattle::Instance()->GetDefaultDefencePosition();
}

void GuildBattleFormation::Save(const std::vector<int>& formation) {
    GuildMenuBattle::Instance()->SetDefaultDefencePosition(formation);
}
