/*
 * Builds a window that lists one stat a row, from Attack to MagicDamageReduce. Show sets the
 * texts, empties the list and schedules AddItem, which makes the rows a moment later and then
 * resets the scroll view.
 */
#include "itemui/RuneStatInfo.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/RuneStatInfoItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Label.h"

namespace P = ItemWindowParts;

void RuneStatInfo::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "RuneStatInfo", [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "RuneStatInfo");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<RuneStatInfo>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->abbLabel = P::Label(body, "AbbLabel");
        w->realLabel = P::Label(body, "RealLabel");
        w->list = P::MakeList(body, "ScrollView", 1);
        // The title and the note at the top, the column headings over the values, one stat a row.
        P::PlaceAll(body, {{"Title", {0, 560}, {400, 60}},
                           {"Info", {0, 490}, {640, 40}},
                           {"AbbLabel", {10, 420}, {160, 36}},
                           {"RealLabel", {170, 420}, {160, 36}}});
        P::PlaceList(w->list, {0, -172}, {0, -206.1f}, 380, -600, {680, 70});
        return go;
    });
}

void RuneStatInfo::Show() {
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("통합 룬 스텟 정보"));
    P::SetText(abbLabel, Locale::Text("축약 수치"));
    P::SetText(realLabel, Locale::Text("실제 수치"));
    P::SetText(info, Locale::Text("* 룬 스텟은 모든 캐릭터에 적용됩니다."));
    list.SetDepthAbove(gameObject());
    list.Clear();
    engine::Ref<RuneStatInfo> self(this);
    // A second Show within the 0.1 seconds would otherwise leave two calls pending, and the list
    // would get its rows twice.
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [self] {
        if (RuneStatInfo* s = self.get()) s->AddItem();
    });
}

void RuneStatInfo::AddItem() {
    RuneStatInfoItem::RegisterTemplate();
    // Runs over the enum's numbers, both ends included, so the rows follow the enum's order and a
    // stat added between the two ends gets a row without a change here.
    for (int s = static_cast<int>(eStatType::Attack); s <= static_cast<int>(eStatType::MagicDamageReduce); ++s) {
        engine::GameObject* go = P::MakeRow(list, RuneStatInfoItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<RuneStatInfoItem>() : nullptr) row->Init(static_cast<eStatType>(s));
    }
    ResetView();
}

// The same two offsets are given to PlaceList in RegisterTemplate, so they have to change
// together.
void RuneStatInfo::ResetView() { list.ResetView({0, -172, 0}, {0, -206.1f}); }
