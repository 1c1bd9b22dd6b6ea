/*
 * Registers a builder for the credits window, with its text, a button for the project page and a
 * close button, and opens that page on a click.
 */
#include "social/Credit.h"

#include "core/DeploymentConfig.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "phone/Links.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void Credit::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Credit";
    // A repeated call returns here, so the path is registered once.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Credit");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Credit>();
        engine::Ref<Credit> self(w);
        widgets::Label* content = P::Label(body, "Content");  // the credits, as the layout writes them
        // The handler holds a Ref instead of the bare pointer and does nothing when the Ref yields
        // null.
        widgets::Button* url = P::Button(body, "ButtonURL", [self] {
            if (Credit* c = self.get()) c->OnClick_URL();
        });
        widgets::Layout::Place(content->gameObject(), {0, 100}, {640, 700});
        widgets::Layout::Place(url->gameObject(), {0, -400}, {300, 72});
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void Credit::OnClick_URL() {
    SoundManager::PlayButtonClick();
    // The address is looked up at the click, so it follows the deployment configuration and is not
    // fixed in the template.
    phone::Links::Open(DeploymentConfig::Get().creditProjectUrl);
}
