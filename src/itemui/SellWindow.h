#pragma once
// What bulk extraction and storage extraction share: the list of what the filter lets through, each row an
// item widget the player may empty to keep the item, the extract button while some row still holds one,
// and the filter window that rebuilds the list when confirmed. Each window says where its records come
// from and what extracting pays.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/WindowAssets.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

class SellWindowFrame : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, sellLabel, settingLabel;
    engine::Ref<widgets::Button> sellButton;

    void Show() override;
    virtual void AddItem() = 0;  // the rows of the records the filter lets through
    virtual void UpdateSellButton() = 0;
    void ResetView();
    void Item_itemUpdateEvent(Item*) { UpdateSellButton(); }
    virtual void OnClick_Sell() = 0;
    void OnClick_SetupFilter();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    // The window object `window` with W on it and its title, list and two buttons set.
    template <class W>
    static W* Build(engine::GameObject* parent, const char* window) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, window);
        engine::GameObject* body = WindowAssets::Body(go);
        W* w = go->AddComponent<W>();
        engine::Ref<W> self(w);
        w->BuildParts(body, [self] {
            if (W* s = self.get()) s->OnClick_Sell();
        });
        return w;
    }

    virtual eMessageBoxType FilterWindow() const = 0;
    virtual void DropRows() = 0;  // the rows' widgets no longer followed, the list of rows emptied
    void Unfollow(Item* widget);
    // The record's widget under `container`, followed for changes; null when it cannot be made.
    Item* MakeWidget(engine::GameObject* container, const std::shared_ptr<ItemInfo>& record);

private:
    void BuildParts(engine::GameObject* body, std::function<void()> onSell);
};

// Row has itemContainer, GetItem() and Init(Item*).
template <class Row>
class SellWindow : public SellWindowFrame {
public:
    std::vector<engine::Ref<Row>> sellItemList;

    void UpdateSellButton() override { ItemWindowParts::UpdateSellRows(list, sellItemList, sellButton); }

protected:
    void DropRows() override {
        for (const auto& ref : sellItemList)
            if (Row* row = ref.get()) Unfollow(row->GetItem());
        sellItemList.clear();
    }
    // The record's row: its widget made in the row's container and kept; false when it cannot be.
    bool AddRow(Row* row, const std::shared_ptr<ItemInfo>& record) {
        Item* widget = MakeWidget(row->itemContainer ? row->itemContainer.get() : row->gameObject(), record);
        if (!widget) return false;
        sellItemList.emplace_back(row);
        row->Init(widget);
        return true;
    }
};
