#include "social/settings/OptionWindow.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "social/settings/OptionItem.h"
#include "social/settings/SettingsLayout.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void OptionWindow::Register(const std::string& kind, const std::vector<int>& buttonsPerRow,
                            std::function<OptionWindow*(engine::GameObject*)> add,
                            std::function<void(OptionWindow*, engine::GameObject*)> extra) {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + kind;
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [kind, buttonsPerRow, add, extra](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, kind);
        engine::GameObject* body = WindowAssets::Body(go);
        OptionWindow* w = add(go);
        engine::Ref<OptionWindow> self(w);
        w->title = P::Label(body, "Title");
        engine::GameObject* rows = P::Object(body, "Options");
        // One row every 160 units from the top; cancel and apply side by side at the bottom.
        for (size_t i = 0; i < buttonsPerRow.size(); ++i) {
            w->option.emplace_back(OptionItem::Make(rows, "Option" + std::to_string(i), buttonsPerRow[i]));
            w->option.back()->transform().SetLocalPosition({0, 380.0f - 160.0f * static_cast<float>(i), 0});
        }
        SettingsLayout::PlaceTop(w->title->gameObject(), nullptr);
        widgets::Button* cancel = P::Button(body, "ButtonCancel", [] { MessageBoxManager::Instance()->OnClick_Cancel(); });
        SettingsLayout::Place(cancel->gameObject(), -150, -560, 240, 80);
        w->cancel = P::Label(cancel->gameObject(), "Label");
        widgets::Button* ok = P::Button(body, "ButtonOK", [self] {
            if (OptionWindow* o = self.get()) o->OnClick_Apply();
        });
        SettingsLayout::Place(ok->gameObject(), 150, -560, 240, 80);
        w->ok = P::Label(ok->gameObject(), "Label");
        if (extra) extra(w, body);
        return go;
    });
}

void OptionWindow::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Title());
    }
    const std::vector<Row> rows = Rows();
    for (size_t i = 0; i < rows.size() && i < option.size(); ++i) {
        OptionItem* item = option[i].get();
        if (!item) continue;
        if (rows[i].control == eOptionControl::Slider)
            item->InitSlider(rows[i].option, rows[i].title);
        else
            item->InitButton(rows[i].option, rows[i].title, rows[i].buttons);
    }
    P::SetText(cancel, Locale::Text("취소"));
    P::SetText(ok, Locale::Text("적용"));
}

void OptionWindow::ApplyRows() {
    for (const auto& ref : option)
        if (OptionItem* item = ref.get()) item->Apply();
}
