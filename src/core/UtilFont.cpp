/*
 * Sets label fonts by language. The walk visits a subtree, hands labels that use a default font to
 * ChangeFont and records them in appliedList; the overload without arguments later runs ChangeFont
 * over that list again. Titles follow their own rule and are not recorded.
 */
#include "core/UtilFont.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "engine/GameObject.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"

namespace Util {

namespace {
// English counts here as well, so body labels share one font across these languages, though
// SetTitleFont treats English differently.
bool UsesAsiaFont() {
    return DataManager::IsMultibyteLanguage() || Locale::GetCurrentSupportLanguage() == eSupportLanguage::English;
}

void ChangeUIFontBelow(engine::GameObject* go, const UIManager& overlay) {
    const std::vector<widgets::Font*>& pass = GameManager::passChangeFonts;
    for (engine::GameObject* child : go->children()) {
        if (auto* label = child->GetComponent<widgets::Label>()) {
            // Kept before the loop because ChangeFont overwrites label->font; comparing the live
            // value would test the new font.
            widgets::Font* original = label->font;
            if (original && std::find(pass.begin(), pass.end(), original) == pass.end()) {
                // A font listed twice is applied twice, and the label remembered twice.
                for (widgets::Font* font : overlay.defaultFont) {
                    if (original != font) continue;
                    appliedList.emplace_back(label);
                    ChangeFont(label);
                }
            }
        }
        // Outside the label test, so children of objects without a label are reached too.
        ChangeUIFontBelow(child, overlay);
    }
}
}  // namespace

void ChangeUIFont(engine::Transform* parent) {
    if (!parent) return;
    ChangeUIFontBelow(parent->gameObject(), *UIManager::Instance());
}

void ChangeUIFont() {
    // Labels whose objects are gone are dropped rather than kept for the rest of the run.
    std::erase_if(appliedList, [](const engine::Ref<widgets::Label>& label) { return !label; });
    auto labels = appliedList;
    for (auto& label : labels)
        if (label) ChangeFont(label.get());
}

void ChangeFont(widgets::Label* label) {
    if (!label) return;
    UIManager* overlay = UIManager::Instance();
    // Must run before the font is replaced, since the bold defaults are recognised by their
    // pointer. The style is never reset here, so a label stays bold when the font is applied
    // again.
    if (label->font && (label->font == overlay->defaultBoldFont || label->font == overlay->defaultExtraBoldFont))
        label->fontStyle = widgets::FontStyle::Bold;
    label->font = UsesAsiaFont() ? overlay->defaultAsiaFont : overlay->arialFont;
    label->ProcessText();
}

// Titles are not remembered, so after a change of language this has to be called again.
void SetTitleFont(widgets::Label* title) {
    if (!title) return;
    UIManager* overlay = UIManager::Instance();
    title->font = DataManager::IsMultibyteLanguage() ? overlay->defaultBoldFont : overlay->trajanTextFont;
    title->ProcessText();
}

engine::Vector2 GetTextSize(widgets::Label* label) {
    if (!label) return {};
    widgets::Label::Overflow remembered = label->overflowMethod();
    // Lifts the size limits so the whole text is measured; the label's own mode is put back before
    // returning.
    label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
    engine::Vector2 size = label->printedSize();
    label->SetOverflowMethod(remembered);
    return size;
}

}  // namespace Util
