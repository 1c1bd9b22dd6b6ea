/*
 * Builds and drives the frame shared by the extraction windows. Show pauses the game, empties the
 * list and, a moment later, calls the derived window's AddItem to fill it again. Widgets made by
 * MakeWidget report their changes back here, which leads to UpdateSellButton. Confirming the
 * filter window simply runs Show once more, so a new filter starts from an empty list.
 */
#include "itemui/SellWindow.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "itemui/Item.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

void SellWindowFrame::BuildParts(engine::GameObject* body, std::function<void()> onSell) {
    engine::Ref<SellWindowFrame> self(this);
    title = P::Label(body, "Title");
    list = P::MakeList(body, "ScrollView", 1);
    widgets::Button* sell = P::Button(body, "ButtonSell", std::move(onSell));
    sellButton = sell;
    sellLabel = P::Label(sell->gameObject(), "Label");
    widgets::Button* setting = P::Button(body, "ButtonSetting", [self] {
        if (SellWindowFrame* s = self.get()) s->OnClick_SetupFilter();
    });
    settingLabel = P::Label(setting->gameObject(), "Label");
    // Leaving without extracting goes through the window stack's own close.
    P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    // The title over the list of one row to a line, the extract and filter buttons side by side under it.
    namespace L = widgets::Layout;
    L::Place(title->gameObject(), {0, 440}, {400, 60});
    L::Place(body->FindChild("ButtonClose"), {310, 440}, {70, 70});
    L::Place(list.panel->gameObject(), {0, -106.3f});
    list.panel->baseClipRegion = {0, 60, 660, 840};
    if (widgets::Grid* g = list.grid.get()) {
        g->cellWidth = 640;
        g->cellHeight = 110;
        L::Place(g->gameObject(), {0, 425});
    }
    L::Place(sell->gameObject(), {-150, -530}, {220, 72});
    L::Place(setting->gameObject(), {150, -530}, {220, 72});
}

void SellWindowFrame::Show() {
    GameManager::Instance()->pause_ = true;
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 분해"));
    P::SetText(sellLabel, Locale::Text("아이템 분해"));
    P::SetText(settingLabel, Locale::Text("필터 설정"));
    list.SetDepthAbove(gameObject());
    // The old widgets are unsubscribed while the rows can still reach them; clearing the list
    // first would leave nothing to unsubscribe through.
    DropRows();
    list.Clear();
    // There are no rows until the delayed AddItem has run, so the button starts disabled.
    P::SetEnabled(sellButton, false);
    engine::Ref<SellWindowFrame> self(this);
    CancelInvoke("AddItem");  // a filter confirmed at once rebuilds the list once
    Invoke("AddItem", 0.1f, [self] {
        if (SellWindowFrame* s = self.get()) s->AddItem();
    });
}

// The panel offset is the one BuildParts gives the list, -106.3, so the two values have to change
// together or the list jumps when it is reset.
void SellWindowFrame::ResetView() { list.ResetView({0, -106.3f, 0}, {0, 0}); }

void SellWindowFrame::Unfollow(Item* widget) {
    if (widget) widget->Unsubscribe(this);
}

Item* SellWindowFrame::MakeWidget(engine::GameObject* container, const std::shared_ptr<ItemInfo>& record) {
    Item* widget = Item::Create(container);
    if (!widget) return nullptr;
    widget->SetItem(record, false, false, false, true, false);
    widget->SetDragScrollView(list.scrollView.get());
    engine::Ref<SellWindowFrame> self(this);
    // The subscription is keyed by this window, the same key Unfollow passes to remove it. The
    // captured Ref covers a change reported after the window is gone.
    widget->Subscribe(this, [self](Item* changed) {
        if (SellWindowFrame* s = self.get()) s->Item_itemUpdateEvent(changed);
    });
    return widget;
}

void SellWindowFrame::OnClick_SetupFilter() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, FilterWindow());
}

void SellWindowFrame::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    // Cancelling the filter leaves the current rows alone, including those the player has emptied.
    if (messageBoxType == FilterWindow() && result == eMessageBoxResult::Confirm) Show();
}
