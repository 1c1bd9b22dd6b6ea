/*
 * Registers a window template whose builder creates the window and its title label, and fills that
 * label when the window is shown.
 */
#include "combat/DamageRadius.h"

#include <string>

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Label.h"

void DamageRadius::Show() {
    widgets::Label* label = title.get();
    if (!label) return;
    Util::SetTitleFont(label);
    label->SetText(Locale::Text("데미지 반경"));
}

void DamageRadius::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "DamageRadius";
    // Makes repeated calls harmless: the first registration under this path stays.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "DamageRadius");
        auto* window = go->AddComponent<DamageRadius>();
        // Show uses this reference and returns early without it.
        window->title = WindowAssets::MakeLabel(WindowAssets::Body(go), "Title");
        return go;
    });
}
