#pragma once
// The representative-hero window (ChangeRepresentationHero): the heroes placed in the current formation,
// one row each; the player picks the hero that stands for it toward other players (guild lists, the guild
// area). The choice is stored on the phone at once and sent to the game server; the window closes with
// Confirm when the server agrees, and its opener puts the new hero on the world map.
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class ChangeRepresentationHeroItem;

class ChangeRepresentationHero : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float LIST_BUILD_DELAY = 0.1f;
    static constexpr engine::Vector3 HOME_POSITION{0, -106.3f, 0};

    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> title;
    std::vector<engine::Ref<ChangeRepresentationHeroItem>> rows;

    void Show() override;
    void AddItem();
    void ResetView();

    static void RegisterTemplate();  // the window and its row template
};
