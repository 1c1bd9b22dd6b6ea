#pragma once
// What the crafting windows (enchantress, magic cube, smithy, artifacts) and their two pickers share: icons
// set from an atlas kind, the "have / need" amount text, and the picker list of bag cells.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "itemui/ItemWindowParts.h"

class Item;
class ItemInfo;
enum class eAtlasType : int32_t;

namespace CraftParts {

void SetIcon(const engine::Ref<widgets::Sprite>& sprite, eAtlasType atlas, const std::string& spriteName);
void SetItemIcon(const engine::Ref<widgets::Sprite>& sprite, ItemInfo& item);
// "{0}\r\n/{1}": what the player holds over what the recipe needs.
std::string HaveNeedText(int64_t have, int64_t need);

// A picker's list: the info label alone when there are no cells, else one row per cell from the UI template
// `rowTemplate`, each handed to `init` with the cell's record; then the list goes back to its home position.
void FillPicker(const ItemWindowParts::List& list, const engine::Ref<widgets::Label>& info,
                const InventoryManager::CellList& cells, const char* rowTemplate,
                const std::string& emptyText,
                const std::function<void(engine::GameObject* row, std::shared_ptr<ItemInfo> item)>& init);
// A picker row: "선택" on its button and a slot widget for the item (no detail popup, no lock mark, no
// frame) that drags the list; as a select slot a tap on it only shows its tooltip while the picker is open,
// otherwise its own tap-to-select is off.
void InitPickerRow(engine::GameObject* row, const engine::Ref<widgets::Label>& select,
                   engine::Ref<Item>& itemSlot, std::shared_ptr<ItemInfo> item,
                   widgets::ScrollView* scrollView, bool selectSlot);
// Shows the picker's title, hides its list and info, and schedules `fill` 0.1 s later on `owner`.
void OpenPicker(engine::Behaviour* owner, const ItemWindowParts::List& list,
                const engine::Ref<widgets::Label>& title, const engine::Ref<widgets::Label>& info,
                const std::string& titleText, std::function<void()> fill);

// A picker window laid out: the title with the help button at its right, the empty-list text, and the list
// of one cell to a line under them (a row: the item at the left, its select button at the right).
void LayOutPicker(engine::GameObject* body, const ItemWindowParts::List& list);
// Where a picker row's select button sits and how large it is.
inline constexpr engine::Vector2 PICKER_BUTTON_MIDDLE{220, 0}, PICKER_BUTTON_SIZE{180, 64};

// Registers (once) the UI template `name` of a list row: an object carrying a Row, a button `buttonName` that
// calls `onClick` (at `buttonMiddle`, `buttonSize` large unless zero), its caption `label` and, when asked,
// the row's highlight object "Selected".
template <class Row>
void RegisterButtonRow(const char* name, const char* buttonName, void (Row::*onClick)(),
                       engine::Ref<widgets::Label> Row::*label,
                       engine::Ref<engine::GameObject> Row::*highlight = nullptr,
                       engine::Vector2 buttonMiddle = {}, engine::Vector2 buttonSize = {}) {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, name);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(
        path, [name, buttonName, onClick, label, highlight, buttonMiddle, buttonSize](engine::GameObject* parent) {
            engine::GameObject* go = ItemWindowParts::Object(parent, name);
            Row* row = go->AddComponent<Row>();
            engine::Ref<Row> self(row);
            widgets::Button* b = ItemWindowParts::Button(go, buttonName, [self, onClick] {
                if (Row* r = self.get()) (r->*onClick)();
            });
            ItemWindowParts::PlaceAll(go, {{buttonName, buttonMiddle, buttonSize}});
            row->*label = ItemWindowParts::Label(b->gameObject(), "Label");
            if (highlight) row->*highlight = ItemWindowParts::Object(go, "Selected");
            return go;
        });
}

}  // namespace CraftParts
