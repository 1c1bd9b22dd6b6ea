/*
 * Fills a list row from an artifact record and turns a press on its button into a choice.
 * OnClick_Allocate does not place the artifact itself: it sets the selected flag and closes the
 * message box with Confirm, and MyArtifactList finds the chosen row by that flag.
 */
#include "itemui/MyArtifactItem.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/ArtifactUI.h"
#include "itemui/CraftParts.h"
#include "itemui/ItemWindowParts.h"
#include "player/UserArtifactInfo.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void MyArtifactItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<MyArtifactItem>();
        engine::Ref<MyArtifactItem> self(row);
        row->icon = P::Sprite(go, "Icon");
        row->title = P::Label(go, "Title");
        row->content = P::Label(go, "Content");
        row->buttonFrame = P::Button(go, "ButtonAllocate", [self] {
            if (MyArtifactItem* r = self.get()) r->OnClick_Allocate();
        });
        row->button = P::Label(row->buttonFrame->gameObject(), "Label");
        return go;
    });
}

void MyArtifactItem::Init(UserArtifactInfo* record) {
    artifact = record;
    selected = false;
    // A null record clears the selection but leaves the old picture and texts standing.
    if (!artifact) return;
    CraftParts::SetIcon(icon, artifact->GetAtlas(), artifact->GetIcon());
    P::SetText(title, Format::Str("{0} Lv.{1}", artifact->GetName(), artifact->GetLevel()));
    P::SetText(content, artifact->GetDescript());
    P::SetText(button, Locale::Text("배치하기"));
}

void MyArtifactItem::OnClick_Allocate() {
    SoundManager::PlayButtonClick();
    const ArtifactUI* tab = ArtifactUI::Current();
    // The free-slot test applies only while the artifact tab exists and reports that its own list
    // is showing; in other cases the choice goes through without it.
    if (tab && tab->IsShowMyArtifactList() && !tab->CanAllocateArtifact()) {
        Toast::Show(eToastType::CenterMessage, Locale::Text("선택한 유물을 배치할 빈 슬롯이 없습니다."), 0,
                    2.3f);
        return;
    }
    // Set before the box closes, so that the choice can already be read when the Confirm result is
    // handled.
    selected = true;
    if (MissionManager::GetCurrentMissionID() == eMissionID::ArtifactAllocate) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    } else {
        Toast::Show(eToastType::CenterMessage, Locale::Text("유물 아이템을 배치했습니다."), 0, 2.3f);
    }
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
