#include "battlemenu/ShowUserInfo.h"

#include "battle/SelectStage.h"
#include "core/ExtensionMethods.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

engine::GameObject* Build(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, name);
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<ShowUserInfo>();
    w->maxStage = WindowAssets::MakeLabel(body, "MaxStage");
    static constexpr eStageMode kModes[] = {eStageMode::Forest, eStageMode::IceKingdom, eStageMode::Hellfire};
    for (eStageMode mode : kModes) {
        engine::GameObject* tab = engine::GameObject::Create("SelectStage" + std::to_string(static_cast<int>(mode)), body);
        auto* t = tab->AddComponent<SelectStage>();
        engine::Ref<SelectStage> self(t);
        t->stageMode = mode;
        widgets::Button* b = WindowAssets::MakeButton(tab, "Button", [self] {
            if (SelectStage* s = self.get()) s->OnClick_Select();
        });
        t->button = b;
        t->sprite = b->gameObject()->GetComponent<widgets::Sprite>();
        engine::GameObject* selected = engine::GameObject::Create("Selected", tab);
        selected->SetActive(false);
        t->selected = selected;
        w->selectStage.emplace_back(t);
    }
    return go;
}

}  // namespace

void ShowUserInfo::RegisterTemplates() {
    for (const char* name : {"ShowUserInfo", "ShowUserInfo2"})
        engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + name,
                                    [name](engine::GameObject* parent) { return Build(parent, name); });
}

void ShowUserInfo::Show(int no, int /*mainServer*/, eUserInfoType /*userInfoType*/, bool /*useCacheInfo*/) {
    userNo = no;
    if (!initedTabs) {
        initedTabs = true;
        for (const auto& ref : selectStage)
            if (SelectStage* tab = ref.get()) tab->Init(this);
        const int stored = SelectStage::GetStoredStageMode();
        for (const auto& ref : selectStage)
            if (SelectStage* tab = ref.get()) tab->SetSelected(static_cast<int>(tab->stageMode) == stored, false);
    }
    UpdateMaxStage();
}

void ShowUserInfo::SetSelectStage(SelectStage* stage) {
    for (const auto& ref : selectStage)
        if (SelectStage* tab = ref.get()) tab->SetSelected(tab == stage, tab == stage);
    UpdateMaxStage();
}

void ShowUserInfo::UpdateMaxStage() {
    widgets::Label* label = maxStage.get();
    const UserData* user = DataManager::Instance()->userData.get();
    if (!label) return;
    // Another player's record arrives with the battle menu; the player's own is at hand.
    if (!user || userNo != user->GetUserNo()) {
        label->SetText("");
        return;
    }
    for (const auto& ref : selectStage)
        if (const SelectStage* tab = ref.get(); tab && tab->IsSelected())
            label->SetText(ExtensionMethods::ToNumberFormat(user->GetClearedRealMaxStageLevel(tab->stageMode)));
}
