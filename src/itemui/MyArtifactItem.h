/*
 * Declares a row that refers to its artifact record by raw pointer and carries the flag by which
 * the list window finds the chosen row.
 */
#pragma once
// One owned, unplaced artifact of the list, with "배치하기".
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class UserArtifactInfo;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class MyArtifactItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "MyArtifactItem";

    engine::Ref<widgets::Sprite> icon;
    // Here button is the caption label; the clickable widget is buttonFrame.
    engine::Ref<widgets::Label> title, content, button;
    engine::Ref<widgets::Button> buttonFrame;
    UserArtifactInfo* artifact = nullptr;
    bool selected = false;

    void Init(UserArtifactInfo* artifact);
    void OnClick_Allocate();
    bool IsSelected() const { return selected; }
    UserArtifactInfo* GetArtifact() const { return artifact; }

    static void RegisterTemplate();
};
