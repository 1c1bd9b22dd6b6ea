/*
 * Builds a list row from a template registered on demand and fills it with a trial's number and
 * its coloured outcome.
 */
#include "itemui/ItemReinforceTestItem.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "itemui/ItemWindowParts.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"

namespace P = ItemWindowParts;

void ItemReinforceTestItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // The test window calls this for each batch of rows, so a path already registered is left
    // alone.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ItemReinforceTestItem>();
        row->title = P::Label(go, "Title");
        row->result = P::Label(go, "Result");
        return go;
    });
}

void ItemReinforceTestItem::Init(int cnt, bool success) {
    P::SetText(title, Format::Str("{0} {1}", Locale::Text("테스트"), cnt));
    // [00FF00] starts green, [FF0000] starts red and [-] ends the colour.
    P::SetText(result, success ? Format::Str("[00FF00]{0}[-]", Locale::Text("강화 성공"))
                               : Format::Str("[FF0000]{0}[-]", Locale::Text("강화 실패")));
}
