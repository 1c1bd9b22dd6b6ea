/*
 * Builds in code the object trees of the launch and bridge views and registers the template of the
 * screen fade. Both views hang under a UI root of their own and share the bar and label helpers;
 * each builder then hands the finished widgets to the component that drives them.
 */
#include "scenes/CoreScenes.h"

#include "core/BridgeSceneManager.h"
#include "core/FadeInOut.h"
#include "core/Loading.h"
#include "core/MainLoading.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "widgets/FullScreenImage.h"
#include "widgets/Label.h"
#include "widgets/MeshColor.h"
#include "widgets/Sprite.h"
#include "widgets/UIRoot.h"

namespace Scenes {

namespace {
// A filled sprite shows progress by how much of its width is drawn: at one half, 300 of the 600
// units.
widgets::Sprite* MakeBar(engine::GameObject* parent) {
    auto* bar = engine::GameObject::Create("Bar", parent)->AddComponent<widgets::Sprite>();
    bar->type = widgets::Sprite::Type::Filled;
    bar->fillDirection = widgets::Sprite::FillDirection::Horizontal;
    bar->SetSpriteName("loading_bar");
    bar->SetDimensions(600, 24);
    return bar;
}

// Sits 40 units above the bar's origin, as both callers give the two the same parent. The label
// grows with its text, so no width is set.
widgets::Label* MakeLabel(engine::GameObject* parent, const char* name) {
    auto* label = engine::GameObject::Create(name, parent)->AddComponent<widgets::Label>();
    label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
    label->transform().SetLocalPosition({0, 40, 0});
    return label;
}
}  // namespace

void BuildStart() {
    auto* root = engine::GameObject::Create("UI Root");
    root->AddComponent<widgets::UIRoot>();
    auto* view = engine::GameObject::Create("Loading", root);
    view->AddComponent<MainLoading>();
    auto* loading = view->AddComponent<Loading>();
    // The widgets are assigned after the component is added, so it can't count on them while it is
    // being added.
    loading->bar = MakeBar(view);
    loading->label = MakeLabel(view, "Label");
}

void BuildBridge() {
    auto* root = engine::GameObject::Create("UI Root");
    root->AddComponent<widgets::UIRoot>();
    auto* view = engine::GameObject::Create("Bridge", root);
    auto* screen = engine::GameObject::Create("Screen", view)->AddComponent<widgets::FullScreenImage>();
    // Opaque black from the start, unlike the fade's screen, which begins clear.
    screen->SetColor(engine::Color::black());
    auto* bridge = view->AddComponent<BridgeSceneManager>();
    bridge->screen = screen;
    bridge->progress = MakeBar(view);
    bridge->progressPercentage = MakeLabel(view, "Percentage");
}

void RegisterCoreTemplates() {
    // The screen fade: a black full-screen image and a grey mesh, both clear until a fade starts.
    engine::Templates::Register("Prefabs/UI/FadeInOut", [](engine::GameObject* parent) {
        auto* go = engine::GameObject::Create("FadeInOut", parent);
        auto* fade = go->AddComponent<FadeInOut>();
        auto* screen = engine::GameObject::Create("Screen", go)->AddComponent<widgets::FullScreenImage>();
        screen->SetColor(engine::Color::clear());
        auto* mesh = engine::GameObject::Create("Mesh", go)->AddComponent<widgets::MeshColor>();
        mesh->color = engine::Color::clear();
        // Visibility is separate from colour: to show the mesh, both must be changed.
        mesh->visible = false;
        fade->screen = screen;
        fade->screenMesh = mesh;
        return go;
    });
}

}  // namespace Scenes
