/*
 * Holds the common life of an option window: its template, its filling and its storing. Register
 * stores a builder that makes the window, its rows and its two buttons, lets the caller add parts,
 * and lays everything out last. Show then fills the built rows from the table of the concrete
 * window, pairing table entry i with row i. Edits stay in the rows until the concrete window's
 * OnClick_Apply calls ApplyRows, so a cancelled window stores nothing through this code.
 */
#include "social/settings/OptionWindow.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "social/settings/OptionButton.h"
#include "social/settings/OptionItem.h"
#include "social/settings/SettingsLayout.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Slider.h"

namespace P = ItemWindowParts;

namespace {

constexpr int kButtonsPerLine = 4;
constexpr float kCellWidth = 150, kCellHeight = 70, kTitleHeight = 44, kGap = 6, kSwitchStep = 64;

// Rows one below the other from y 400 down: each its title, then its buttons in cells of 150 x 70, four to
// a line, or its slider; then the window's other holders (a title at the left, a toggle at the right), one
// 64 high line each. The answer buttons stay along the bottom, where every window has them.
void LayOut(const OptionWindow& w, engine::GameObject* body) {
    namespace L = widgets::Layout;
    L::Place(w.title->gameObject(), {0, 470}, {480, 60});
    float top = 400;
    for (const auto& ref : w.option) {
        OptionItem* row = ref.get();
        if (!row) continue;
        L::Place(row->gameObject(), {0, top});
        L::Place(row->title->gameObject(), {0, -kTitleHeight / 2}, {600, 40});
        const int buttons = static_cast<int>(row->optionButton.size());
        // Rounds up to whole lines: 6 buttons give (6 + 3) / 4 = 2 lines, 4 give 1. A row without
        // buttons still takes one line, for its slider.
        const int lines = buttons == 0 ? 1 : (buttons + kButtonsPerLine - 1) / kButtonsPerLine;
        for (const auto& b : row->optionButton)
            if (OptionButton* ob = b.get()) {
                L::Size(ob->button->gameObject(), {kCellWidth - 10, kCellHeight - 10});
                L::Size(ob->label->gameObject(), {kCellWidth - 20, kCellHeight - 20});
            }
        if (engine::GameObject* grid = row->gameObject()->FindChild("Buttons")) {
            if (auto* g = grid->GetComponent<widgets::Grid>()) {
                g->cellWidth = kCellWidth;
                g->cellHeight = kCellHeight;
                g->maxPerLine = kButtonsPerLine;
            }
            // The x of -225 is the middle of the first of four 150-wide cells, which puts the
            // cells at -225, -75, 75 and 225, centred on the row. The y of -79 is the 44-high
            // title plus half a cell.
            L::Place(grid, {-kCellWidth * 1.5f, -kTitleHeight - kCellHeight / 2});
        }
        L::Place(row->slider->gameObject(), {0, -kTitleHeight - kCellHeight / 2}, {500, 40});
        // A row of 6 buttons takes 44 + 140 + 6 = 190 units, so after a first row at 400 the next
        // starts at 210.
        top -= kTitleHeight + kCellHeight * static_cast<float>(lines) + kGap;
    }
    // The switches continue from where the rows ended. A child counts as a switch holder when it
    // has a child named "Toggle"; the others keep their place.
    for (engine::GameObject* holder : body->children()) {
        engine::GameObject* toggle = holder->FindChild("Toggle");
        if (!toggle) continue;
        L::Place(holder, {0, top - kSwitchStep / 2});
        if (engine::GameObject* t = holder->FindChild("Title")) L::Place(t, {-120, 0}, {400, 40});
        L::Place(toggle, {220, 0}, {140, kSwitchStep - 8});
        top -= kSwitchStep;
    }
}

}  // namespace

// A second call for the same kind returns early and keeps the first builder. The builder copies
// its arguments because it runs later, when a window is made, and the caller's own may be gone by
// then.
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
            // This spacing is provisional: LayOut places every row again at the end, by its number
            // of button lines, so the final spacing is changed there.
            w->option.back()->transform().SetLocalPosition({0, 380.0f - 160.0f * static_cast<float>(i), 0});
        }
        SettingsLayout::PlaceTop(w->title->gameObject(), nullptr);
        widgets::Button* cancel = P::Button(body, "ButtonCancel", [] { MessageBoxManager::Instance()->OnClick_Cancel(); });
        SettingsLayout::Place(cancel->gameObject(), -150, -560, 240, 80);
        w->cancel = P::Label(cancel->gameObject(), "Label");
        // The apply tap goes through the virtual OnClick_Apply, so each concrete window decides
        // what happens besides storing the rows.
        widgets::Button* ok = P::Button(body, "ButtonOK", [self] {
            if (OptionWindow* o = self.get()) o->OnClick_Apply();
        });
        SettingsLayout::Place(ok->gameObject(), 150, -560, 240, 80);
        w->ok = P::Label(ok->gameObject(), "Label");
        if (extra) extra(w, body);
        // Must follow `extra`, or the switch holders added there would not be found and placed.
        LayOut(*w, body);
        return go;
    });
}

void OptionWindow::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Title());
    }
    const std::vector<Row> rows = Rows();
    // Stops at the shorter of the two lists, so a table longer than the built rows loses its last
    // entries. The counts given to Register therefore have to match what Rows returns.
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
