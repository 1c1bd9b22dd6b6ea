/*
 * Builds a log row from a registered template, fills its label, and reports the height it takes so
 * rows of differing length can be stacked.
 */
#include "itemui/ContinuityReinforceLogItem.h"

#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"

namespace P = ItemWindowParts;

void ContinuityReinforceLogItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ContinuityReinforceLogItem>();
        row->label = P::Label(go, "Label");
        // The label grows downward with long text, which is what makes the height below vary by
        // row.
        row->label->SetOverflowMethod(widgets::Label::Overflow::ResizeHeight);
        return go;
    });
}

void ContinuityReinforceLogItem::Init(const std::string& s) { P::SetText(label, s); }

std::string ContinuityReinforceLogItem::Text() const { return label ? label->text() : ""; }

// A printed height of 30 gives 36; without a label the result is 6.
float ContinuityReinforceLogItem::Height() const { return (label ? label->printedSize().y : 0) + 6; }
