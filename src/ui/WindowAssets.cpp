/*
 * Builds the basic window objects in code, each piece being a new object with its widgets
 * attached, and turns a press on OK into a Confirm result. The window builder and Body() depend on
 * each other through child order.
 */
#include "ui/WindowAssets.h"

#include "core/SoundManager.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace WindowAssets {

engine::GameObject* MakeWindow(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<widgets::Panel>();
    // Back has to be created before Body, because Body() finds its object by position, not by
    // name.
    engine::GameObject::Create("Back", go);
    engine::GameObject::Create("Body", go);
    return go;
}

engine::GameObject* Body(engine::GameObject* window) { return window ? window->GetChild(1) : nullptr; }

widgets::Label* MakeLabel(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent)->AddComponent<widgets::Label>();
}

namespace {
constexpr int kButtonWidth = 160, kButtonHeight = 64;  // a finger's width high
}  // namespace

widgets::Button* MakeButton(engine::GameObject* parent, const std::string& name, std::function<void()> onClick) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<widgets::Sprite>()->SetDimensions(kButtonWidth, kButtonHeight);
    go->AddComponent<widgets::TouchBox>();
    auto* button = go->AddComponent<widgets::Button>();
    button->onClick.push_back(std::move(onClick));
    return button;
}

void ConfirmOnce(widgets::Button* ok) {
    if (ok) {
        // A disabled button marks a press already handled. With a null `ok` there is nothing to
        // mark, so each call goes on to close the top window.
        if (!ok->isEnabled()) return;
        ok->SetIsEnabled(false);
    }
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

}  // namespace WindowAssets
