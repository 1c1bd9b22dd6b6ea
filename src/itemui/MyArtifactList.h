#pragma once
// The owned, unplaced artifacts (window MyArtifactList); choosing one closes the list with Confirm and
// its opener (the tab or a slot) places it.
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class MyArtifactItem;
class UserArtifactInfo;

class MyArtifactList : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 3000;

    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> title, content, info;
    std::vector<engine::Ref<MyArtifactItem>> artifactList;

    void Show() override;
    void AddItem();
    void ShowQuestArrow();
    UserArtifactInfo* GetSelectedArtifactItem() const;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();  // "Prefabs/MessageBox/MyArtifactList" and its row template
};
