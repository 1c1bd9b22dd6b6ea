#pragma once
// What the PvP reward and the guild battle reward windows share: a title, the notice that rewards come by
// mail, a drop-down of kinds over the chosen kind's table of tiers, built a moment after the pick.
// Each window keeps its own list of rows and says which kinds it offers and how a tier reads.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/WindowAssets.h"
#include "ui/iWindowShow.h"

class SelectUI;

class SeasonRewardWindow : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr int LIST_WIDTH = 263;
    static constexpr float ROWS_DELAY = 0.1f;

    engine::Ref<engine::GameObject> topPanel;
    engine::Ref<widgets::Label> title, currentPvPReward, info;
    engine::Ref<SelectUI> selectPvPType;

    void OnClick_SelectPvP();
    virtual void AddItem() = 0;  // the chosen kind's tiers into the rows

protected:
    // The window object `window` with W on it and the shared parts set; W's list of rows comes back.
    template <class W>
    static engine::GameObject* Build(engine::GameObject* parent, const char* window, ItemWindowParts::List& rows) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, window);
        engine::GameObject* body = WindowAssets::Body(go);
        W* w = go->AddComponent<W>();
        rows = w->BuildParts(body);
        return go;
    }

    virtual ItemWindowParts::List& Rows() = 0;

    // The opening's common part: top panel over the window, title and notice.
    void ShowFrame(const std::string& titleText);
    // The drop-down on the first opening (its rows still to add), else null.
    SelectUI* DropDownToFill();
    // The kind's name shown, the rows dropped and built ROWS_DELAY later; a pick before then replaces it.
    void ShowTable(const std::string& kindName);
    void EndTable();  // the rows laid out

private:
    ItemWindowParts::List BuildParts(engine::GameObject* body);
    bool builtRows = false;
};
