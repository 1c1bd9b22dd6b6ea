#pragma once
// The achievement window: the normal achievements and the stage-clear ladder on two tabs, with the daily
// quest panel above them. Every opener asks for the window type Archivement; the stack opens this one.
#include <array>
#include <vector>

#include "core/iTabControl.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class ArchivementItem;
class DailyQuestUI;
class StageArchivementItem;
class TabControl;

class Archivement2 : public engine::Behaviour, public iWindowShow<>, public iTabControl {
public:
    static constexpr float ROWS_DELAY = 0.1f;  // seconds before the rows are made

    std::array<ItemWindowParts::List, 2> list;  // 0 the normal achievements, 1 the ladder
    engine::Ref<widgets::Label> title;
    engine::Ref<DailyQuestUI> dailyQuestUI;
    engine::Ref<TabControl> tabControl;
    engine::Ref<engine::GameObject> normalArchivement, stageArchivement;  // the two tab pages
    engine::Ref<engine::GameObject> stageArchivementNew;                   // on the ladder tab
    std::vector<engine::Ref<ArchivementItem>> archivementList;
    std::vector<engine::Ref<StageArchivementItem>> stageClearArchivementList;
    bool inited = false;
    int currentTabIndex = 0;

    void Show() override;
    void OnChangedTab(int tabControlIndex, int tabIndex) override;
    void AddItems();
    void AddNormalArchivements();
    void AddStageClearArchivements();
    void UpdateItem();  // refreshes the normal rows and resets their view
    void UpdateStageClearArchivementItem();  // refreshes the ladder rows and the ladder tab's mark
    void ResetView(int index);

    static void RegisterTemplate();  // the window "Prefabs/MessageBox/Archivement2" and its rows
};
