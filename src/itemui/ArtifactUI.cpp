/*
 * Runs the artifact tab: it makes the slot rows, puts the placed artifacts in them, sells further
 * slots and opens the shop and the list of owned artifacts. Awake builds the parts and leaves them
 * hidden, Init then sizes and fills them from the player data, and Show and Hide only toggle the
 * main object. The message boxes opened here all answer through OnResult, which adds a slot, fills
 * an empty one or moves the mission arrow on. artifactList is the shared state: its order decides
 * which slot an artifact goes to, and its length decides whether the expand button is shown.
 */
#include "itemui/ArtifactUI.h"

#include <vector>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/WindowManager.h"
#include "items/ItemData.h"
#include "itemui/ArtifactItem.h"
#include "itemui/MyArtifactList.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MainScreenLayout.h"
#include "ui/AssetUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "ui/UITemplate.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

namespace {
ArtifactItem* MakeSlot(const P::List& list) {
    engine::GameObject* go = P::MakeRow(list, ArtifactItem::TEMPLATE_NAME);
    return go ? go->GetComponent<ArtifactItem>() : nullptr;
}
void FitPanel(const P::List& list) {
    if (widgets::Panel* p = list.panel.get())
        Util::SetPanelSize(p, UIManager::Instance()->commonContentFrame.get());
}
}  // namespace

void ArtifactUI::Awake() {
    live_ = this;
    MakeMissingParts();
}

// Each part is made only if it isn't there yet, so parts already assigned are kept. The list comes
// first because the slots and the expand button are placed inside its grid.
void ArtifactUI::MakeMissingParts() {
    ArtifactItem::RegisterTemplate();
    engine::Ref<ArtifactUI> me(this);
    // The buttons hold a Ref instead of a raw pointer, and a tap does nothing once the Ref yields
    // null.
    auto tap = [me](void (ArtifactUI::*handler)()) {
        return [me, handler] {
            if (ArtifactUI* ui = me.get()) (ui->*handler)();
        };
    };
    if (!main) main = P::Object(gameObject(), "Main");
    engine::GameObject* root = main.get();
    if (!panel.grid) {
        // One 700 x 120 row a line from the top of the tab's view, the slot purchase button the last one.
        panel = P::MakeList(root, "SlotList", 1);
        // The cell is 20 wider and 10 higher than the 700 x 120 row, which leaves the gaps between
        // rows.
        panel.grid->cellWidth = 720;
        panel.grid->cellHeight = 130;
        panel.GridObject()->transform().SetLocalPosition({0, -20, 0});
    }
    // Made before the expand button, so that the button comes after the four default rows in the
    // grid.
    if (defaultSlot.empty())
        for (int i = 0; i < DEFAULT_SLOT_COUNT; ++i)
            if (ArtifactItem* slot = MakeSlot(panel)) defaultSlot.emplace_back(slot);
    if (!expandButton) {
        widgets::Button* b = P::Button(panel.GridObject(), "ExpandButton", tap(&ArtifactUI::OnClick_AddSlot));
        expandButton = b->gameObject();
        expandLabel = P::Label(b->gameObject(), "Label");
        expandAmount = P::Label(b->gameObject(), "Amount");
        widgets::Layout::Size(b->gameObject(), {300, 80});
    }
    if (!myArtifactFrame)
        myArtifactFrame =
            P::Button(root, "MyArtifact", tap(&ArtifactUI::OnClick_ShowMyArtifactList))->gameObject();
    if (!artifactShopFrame)
        artifactShopFrame =
            P::Button(root, "ArtifactShop", tap(&ArtifactUI::OnClick_ArtifactShop))->gameObject();
    MainScreenLayout::TabButtonRow(std::vector<engine::GameObject*>{myArtifactFrame.get(), artifactShopFrame.get()});
    root->SetActive(false);
}

void ArtifactUI::Init() {
    Instance()->DoInit();
}

// Expects to run once. It starts artifactList again from the default slots but makes new rows for
// the bought ones, and it adds a screen size handler on each call.
void ArtifactUI::DoInit() {
    FitPanel(panel);
    artifactList.clear();
    for (const auto& slot : defaultSlot) artifactList.push_back(slot);
    UpdateExpand();
    const DataManager* data = DataManager::Instance();
    const int expansions = data->userData ? data->userData->GetExpandedArtifactRowCount() : 0;
    // One row for each bought expansion: with 4 default slots and 3 expansions the list grows from
    // 4 to 7. The size check keeps the list from passing 12. The index advances even when AddSlot
    // can't make a row, so the loop still ends.
    for (int i = 0; i < expansions && GetTotalSlot() <= MAX_SLOT_COUNT &&
                    static_cast<int>(artifactList.size()) < MAX_SLOT_COUNT;
         ++i)
        AddSlot();
    // Runs over the default slots as well, which AddSlot never touched, and comes before
    // UpdateItem puts artifacts into the slots.
    for (const auto& ref : artifactList)
        if (ArtifactItem* slot = ref.get()) slot->Init();
    UpdateItem();
    // Repeated because the list has grown since the first call, and its length decides whether the
    // button stays visible.
    UpdateExpand();
    FitPanel(panel);
    engine::Ref<ArtifactUI> self(this);
    // The handler outlives this call, so it reaches the tab through a Ref and skips the work when
    // that is null.
    WindowManager::ScreenSizeChangeFirstEvent.push_back([self] {
        if (ArtifactUI* ui = self.get()) FitPanel(ui->panel);
    });
}

void ArtifactUI::UpdateExpand() {
    const DataManager* data = DataManager::Instance();
    const int price = data->userData ? data->userData->GetAmountForExpandArtifactSlot() : 0;
    P::SetText(expandLabel, Format::Str("{0}:", Locale::Text("유물 슬롯 확장")));
    P::SetText(expandAmount, Format::Str("{0:n0}", price));
    // With 11 slots one more can still be bought; the purchase makes 12 and the button goes.
    P::SetActive(expandButton, static_cast<int>(artifactList.size()) <= 11);
}

void ArtifactUI::AddSlot() {
    ArtifactItem* slot = MakeSlot(panel);
    if (!slot) return;
    slot->gameObject()->SetName("ArtifactItem");
    slot->Init();
    artifactList.emplace_back(slot);
    if (engine::GameObject* b = expandButton.get()) {
        // The new row joined the grid behind the button. Without this move, made before
        // Reposition, the button would be laid out above the newest slot.
        b->SetAsLastSibling();
        b->transform().SetLocalScale({1, 1, 1});
    }
    if (widgets::Grid* g = panel.grid.get()) g->Reposition();
}

void ArtifactUI::UpdateItem() {
    const DataManager* data = DataManager::Instance();
    if (data->userData) {
        const auto placed = data->userData->userArtifactData.GetAllocatedArtifactList();
        // The first placed artifact goes to the first slot, the second to the second, and so on.
        // Artifacts beyond the last slot are not shown, and slots beyond the last artifact are
        // left as they are.
        for (size_t i = 0; i < placed.size() && i < artifactList.size(); ++i)
            if (ArtifactItem* slot = artifactList[i].get()) slot->SetItem(placed[i]);
    }
    panel.ResetView({0, 0, 0}, {0, 0});
}

void ArtifactUI::Show(bool) {
    P::SetActive(main, true);
    FitPanel(panel);
    AssetUI* bar = AssetUI::Instance();
    // Clears what an earlier Show added, so reopening the tab doesn't pile up the same three items
    // in the bar.
    bar->ClearAddedAsset();
    ItemData* catalogue = ItemData::Instance();
    std::vector<std::shared_ptr<ItemInfo>> items;
    // An item the catalogue doesn't know is left out of the bar instead of being passed on as
    // null.
    for (eItemID id : {eItemID::StrangeEgg, eItemID::DragonTeeth, eItemID::EvilEssence})
        if (auto item = catalogue->GetItem(id, eItemQuality::B)) items.push_back(item);
    bar->AddAsset(items);
    ShowQuestArrow();
}

void ArtifactUI::Hide() {
    P::SetActive(main, false);
}

bool ArtifactUI::IsShow() const {
    return P::IsActive(main);
}

void ArtifactUI::ShowQuestArrow() {
    // OnResult calls this as well, when a box closes, so the tab may not be the one on screen.
    if (!IsShow()) return;
    const eMissionID mission = MissionManager::GetCurrentMissionID();
    if (mission == eMissionID::ArtifactPurchase) {
        const DataManager* data = DataManager::Instance();
        const bool left =
            data->userData && !data->userData->userArtifactData.GetUnPurchasedArtifactList().empty();
        // With every artifact already owned the player could never fulfil this mission in the
        // shop, so it is completed here instead of pointing at an empty list.
        if (left)
            SelectArrow::DoShow(artifactShopFrame.get(), GUIDE_ARROW_DEPTH);
        else
            MissionManager::SetCompleteCurrentMission(true);
    } else if (mission == eMissionID::ArtifactAllocate) {
        SelectArrow::DoShow(myArtifactFrame.get(), GUIDE_ARROW_DEPTH);
    }
}

void ArtifactUI::OnClick_AddSlot() {
    SoundManager::PlayButtonClick();
    const DataManager* data = DataManager::Instance();
    if (!data->userData) return;
    // Only asks the question. The slot itself is added in OnResult, when the box answers with
    // Confirm.
    MessageBoxManager::Instance()->Show(
        this, K::NeedAssetQuestion, eAssetType::Jewel,
        static_cast<int64_t>(data->userData->GetAmountForExpandArtifactSlot()),
        Locale::Text("유물 슬롯 확장"), Locale::Text("유물 슬롯을 확장할까요?"), Locale::Text("취소"),
        Locale::Text("슬롯 확장"));
}

void ArtifactUI::OnClick_ShowMyArtifactList() {
    SoundManager::PlayButtonClick();
    // Tells other code, through IsShowMyArtifactList, that the list is open; OnResult clears it
    // again.
    showMyArtifactList = true;
    MessageBoxManager::Instance()->Show(this, K::MyArtifactList);
}

void ArtifactUI::OnClick_ArtifactShop() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::ArtifactShop);
}

void ArtifactUI::OnResult(eMessageBoxType type, eMessageBoxResult result, engine::GameObject* go) {
    // Cleared for any box that answers, before the type is looked at, so the early returns below
    // can't leave it set.
    showMyArtifactList = false;
    switch (type) {
        case K::NeedAssetQuestion:
            if (result != eMessageBoxResult::Confirm) return;
            // The player's count goes up first, then the row is added, then UpdateExpand shows the
            // price of the next slot or hides the button at 12.
            if (UserData* user = DataManager::Instance()->userData.get()) user->IncreaseArtifactRowCount();
            AddSlot();
            UpdateExpand();
            return;
        case K::ArtifactShop:
            ShowQuestArrow();
            return;
        case K::MyArtifactList: {
            if (result == eMessageBoxResult::Confirm) {
                // The list window itself is passed in, and the player's choice is read from its
                // component. A null window or one without that component counts as no choice.
                auto* list = go ? go->GetComponent<MyArtifactList>() : nullptr;
                UserArtifactInfo* chosen = list ? list->GetSelectedArtifactItem() : nullptr;
                // The chosen artifact goes to the first free slot. With no free slot or nothing
                // chosen, the answer changes nothing.
                if (ArtifactItem* slot = GetEmptySlot(); slot && chosen) slot->SetItem(chosen);
            }
            ShowQuestArrow();
            return;
        }
        default:
            return;
    }
}

ArtifactItem* ArtifactUI::GetEmptySlot() const {
    // Searches in list order, so the default slots fill up before the bought ones.
    for (const auto& ref : artifactList)
        if (ArtifactItem* slot = ref.get(); slot && slot->IsEmpty()) return slot;
    return nullptr;
}

// Counts what the player data grants, not the rows that exist; the length of artifactList can be
// smaller, for example while DoInit is still adding rows.
int ArtifactUI::GetTotalSlot() const {
    const DataManager* data = DataManager::Instance();
    return static_cast<int>(defaultSlot.size()) +
           (data->userData ? data->userData->GetExpandedArtifactRowCount() : 0);
}
