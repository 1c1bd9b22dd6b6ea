/*
 * Edits the eight flags that choose which goods storage extraction offers. One index ties together
 * the toggle, its label, its name and its flag, so a change of order has to be made in all of
 * them. Show loads the saved flags and Reset brings them to the toggles; OnClick_Save reads the
 * toggles back, stores the flags and confirms the window.
 */
#include "itemui/StorageItemSellFilter.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Toggle.h"

namespace P = ItemWindowParts;

void StorageItemSellFilter::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "StorageItemSellFilter",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "StorageItemSellFilter");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<StorageItemSellFilter>();
                                    engine::Ref<StorageItemSellFilter> self(w);
                                    w->title = P::Label(body, "Title");
                                    for (int i = 0; i < 2; ++i) w->groupTitle[i] = P::Label(body, "Group" + std::to_string(i));
                                    for (int i = 0; i < 8; ++i) {
                                        // The toggles get no handler: their state is read only
                                        // when the player applies the filter.
                                        w->optionToggle[i] = P::Toggle(body, std::to_string(i), nullptr);
                                        // The label is a child of its toggle, so placing the
                                        // toggle below moves both.
                                        w->optionLabel[i] = P::Label(w->optionToggle[i]->gameObject(), "Label");
                                    }
                                    widgets::Button* b = P::Button(body, "ButtonOK", [self] {
                                        if (StorageItemSellFilter* s = self.get()) s->OnClick_Save();
                                    });
                                    w->ok = P::Label(b->gameObject(), "Label");
                                    // The four kinds in a line under their heading, the four qualities likewise,
                                    // the apply button under them.
                                    namespace L = widgets::Layout;
                                    P::PlaceAll(body, {{"Title", {0, 520}, {500, 60}},
                                                       {"Group0", {0, 420}, {400, 40}},
                                                       {"Group1", {0, 240}, {400, 40}},
                                                       {"ButtonOK", {0, 20}, {220, 72}}});
                                    // The remainder by 4 gives the column and the half gives the
                                    // line: index 3 lands at x = -240 + 3 * 160 = 240, y = 340,
                                    // and index 5 at x = -80, y = 160.
                                    for (int i = 0; i < 8; ++i)
                                        L::Place(w->optionToggle[i]->gameObject(),
                                                 {-240.0f + 160.0f * static_cast<float>(i % 4), i < 4 ? 340.0f : 160.0f},
                                                 {150, 64});
                                    return go;
                                });
}

void StorageItemSellFilter::Show() {
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 분해 필터 설정"));
    P::SetText(groupTitle[0], Locale::Text("아이템 종류"));
    P::SetText(groupTitle[1], Locale::Text("아이템 품질"));
    // Indices 0 to 3 are kinds and 4 to 7 qualities, the order in which the flags are stored.
    // Reordering the names alone would put them beside the wrong flags.
    const std::string names[8] = {Locale::Text("나무"), Locale::Text("꽃"), Locale::Text("광석"), Locale::Text("포션"), Locale::Text("C 등급"), Locale::Text("B 등급"), Locale::Text("A 등급"), Locale::Text("S 등급")};
    for (int i = 0; i < 8; ++i) P::SetText(optionLabel[i], names[i]);
    P::SetText(ok, Locale::Text("적용"));
    // Has to precede Reset, whose call to UpdateToggles copies these flags. Loading them at each
    // Show also drops changes that were not applied last time.
    options = DataManager::Instance()->GetStorageItemSellOption();
    Reset();
}

// Switches all toggles off at once, then sets the loaded flags through an Invoke with zero delay
// rather than directly. The callback holds a reference and does nothing if the window is gone by
// then.
void StorageItemSellFilter::Reset() {
    for (const auto& t : optionToggle)
        if (widgets::Toggle* toggle = t.get()) toggle->Set(false, false);
    engine::Ref<StorageItemSellFilter> self(this);
    Invoke("UpdateToggles", 0, [self] {
        if (StorageItemSellFilter* s = self.get()) s->UpdateToggles();
    });
}

void StorageItemSellFilter::UpdateToggles() {
    for (size_t i = 0; i < optionToggle.size(); ++i)
        if (widgets::Toggle* t = optionToggle[i].get()) t->Set(options[i], false);
}

// A flag whose toggle is missing keeps its loaded value and is saved unchanged. The flags are
// stored before the window is confirmed.
void StorageItemSellFilter::OnClick_Save() {
    for (size_t i = 0; i < optionToggle.size(); ++i)
        if (widgets::Toggle* t = optionToggle[i].get()) options[i] = t->value();
    DataManager::Instance()->SaveStorageItemSellOption(options);
    MessageBoxManager::Instance()->OnClick_Confirm();
}
