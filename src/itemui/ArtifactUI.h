#pragma once
// The artifact tab of the main menu: the artifact slots (the layout's default slots plus one per bought
// expansion, at most 12) with their level-up controls, the expansion, and the buttons to the artifact shop
// and the list of owned, unplaced artifacts. Everything changes the player state on the phone only.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMenu.h"
#include "ui/iMessageBox.h"

class ArtifactItem;

class ArtifactUI : public SingletonMono_Destroyable<ArtifactUI>, public iMenu, public iMessageBox {
public:
    static constexpr int DEFAULT_SLOT_COUNT = 4;  // slots of the layout
    static constexpr int MAX_SLOT_COUNT = 12;     // the expand button goes once the slots exceed 11
    static constexpr int GUIDE_ARROW_DEPTH = 300;

    engine::Ref<engine::GameObject> main;
    ItemWindowParts::List panel;  // the slot list
    std::vector<engine::Ref<ArtifactItem>> defaultSlot;
    engine::Ref<engine::GameObject> myArtifactFrame, artifactShopFrame;
    engine::Ref<widgets::Label> expandLabel, expandAmount;
    engine::Ref<engine::GameObject> expandButton;
    std::vector<engine::Ref<ArtifactItem>> artifactList;  // every slot, default ones first
    bool showMyArtifactList = false;

    static void Init();  // once, when the main screen overlay starts
    void AddSlot();
    void UpdateItem();
    void Show(bool reload) override;
    void Hide() override;
    bool IsShow() const;
    void ShowQuestArrow();
    void OnClick_AddSlot();
    void OnClick_ShowMyArtifactList();
    void OnClick_ArtifactShop();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    ArtifactItem* GetEmptySlot() const;
    bool CanAllocateArtifact() const { return GetEmptySlot() != nullptr; }
    bool IsShowMyArtifactList() const { return showMyArtifactList; }
    int GetTotalSlot() const;
    // The tab as the live scene holds it; none before it woke.
    static ArtifactUI* Current() { return live_.get(); }

protected:
    void Awake() override;

private:
    void DoInit();
    void UpdateExpand();
    void MakeMissingParts();
    static inline engine::Ref<ArtifactUI> live_;
};
