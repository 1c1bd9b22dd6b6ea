/*
 * Shows one page of help text at a time, with buttons to page back and forth. Show picks the list
 * by tip type and jumps to a page; GetMessageList resolves the type to a list each time, and
 * SetText does the range check, the button states and the display. The page buttons just ask
 * SetText for a neighbour of curIndex, so all limits are kept in that one place.
 */
#include "worldmapmodes/TipDetailInfo.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string_view>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"
#include "ui/TipMassageManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace P = ItemWindowParts;

void TipDetailInfo::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "TipDetailInfo";
    // Makes repeated calls harmless: the first registration of the path stays.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "TipDetailInfo");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<TipDetailInfo>();
        // The page buttons' handlers use this checked Ref, so they hold no raw pointer to the
        // window.
        engine::Ref<TipDetailInfo> self(w);
        w->message = P::Label(body, "Message");
        w->prev = P::Button(body, "ButtonPrev", [self] {
            if (TipDetailInfo* t = self.get()) t->OnClick_Prev();
        });
        w->next = P::Button(body, "ButtonNext", [self] {
            if (TipDetailInfo* t = self.get()) t->OnClick_Next();
        });
        // Closes through the message box manager and so needs no reference to the window.
        widgets::Button* close = P::Button(body, "ButtonOK", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        w->ok = P::Label(close->gameObject(), "Label");
        // The page between its two page buttons, the OK button under it.
        namespace L = widgets::Layout;
        L::Place(w->message->gameObject(), {0, 60});
        L::Place(w->prev->gameObject(), {-300, 60}, {80, 100});
        L::Place(w->next->gameObject(), {300, 60}, {80, 100});
        L::Place(close->gameObject(), {0, -200}, {240, 80});
        return go;
    });
}

void TipDetailInfo::Show(int index, eTipType type) {
    // Must be set before SetText, which chooses the list by it.
    tipType = type;
    // The island pages are built on the first Show, whatever its type, and kept in islandHelpList.
    // Without the flag each Show would append all pages again. The texts are resolved at that
    // time, so a later change of language does not reach pages already built. There are 19 pages,
    // and the shield page at index 8 is joined from two texts in the form "first(second)".
    if (!inited) {
        inited = true;
        for (std::string_view page : std::initializer_list<std::string_view>{
                 Locale::Key("참여하기 위해 최소 1명, 최대 9명의 영웅을 선택해야하며, 한 번 선택한 영웅들은 시즌이 끝날 동안 스테이지 및 PvP, 던전등에서 중복으로 선택해 사용할 수 없습니다."),
                 Locale::Key("자원섬 점령전 시즌에 참여하기위해 기존의 팀 편성 UI의 자원섬 탭에서 배치한 최대 9명의 영웅들로 자원 섬을 점령하기 위한 공격 및 점령한 섬을 다른 유저의 공격으로부터 방어할 수 있습니다.(방어 시 시즌 참여시 선택된 영웅들로 자동 방어)"),
                 Locale::Key("시즌 참여 시 선택한 영웅들은 시즌 중 장비 교체 혹은 팀 편성, 영웅의 승급, 강화 레벨등을 변경할 수 없습니다."),
                 Locale::Key("시즌 참여 중인 자원섬 영웅들의 팀편성을 변경하기 위해서는 자원섬 시즌 참여 취소를 해야하며, 취소 시 이미 점령중인 자원섬의 점령권은 해제됩니다. 그리고 자원섬으로 팀편성된 영웅들의 실버 레벨은 초기화 됩니다."),
                 Locale::Key("시즌 참여 취소 티켓은 시즌 별로 1회가 기본 제공되며 추가 티켓은 상점등에서 구매할 수 있습니다."),
                 Locale::Key("자원섬 점령전에 배치된 영웅들은 룬 효과를 받지 못합니다."),
                 Locale::Key("자원섬내 메뉴에서 다른 유저 정보 보기 시 자원섬에 배치된 영웅이 유저 정보에 표시됩니다."),
                 Locale::Key("섬마다 지정된 최대 인원수까지 점령 가능하며, 하나의 자원 섬이 최대 인원수에 도달전까지는 유저는 몬스터 혹은 점령한 다른 유저와 전투를 선택해 점령 가능하며, 최대 인원수에 도달하면 다른 유저와의 전투만을 통해 점령 가능합니다."),
                 std::string_view(),  // the shield page, made of two texts below
                 Locale::Key("유저간 전투 시 전투 로그에는 공격자 정보가 표시되지 않습니다."),
                 Locale::Key("추가 쉴드 아이템은 상점등에서 구매할 수 있습니다."),
                 Locale::Key("자원섬 점령은 유저당 한 섬만 점령 가능하며 자원섬 티켓을 통해 자유롭게 다른 자원섬 점령전을 시도할 수 있습니다."),
                 Locale::Key("자원섬 점령전이 가능한 자원섬 티켓은 매일 3개가 충전 됩니다."),
                 Locale::Key("추가 자원섬 티켓은 상점등에서 구매할 수 있습니다."),
                 Locale::Key("내가 점령한 자원섬을 다른 유저의 공격으로 인해 뺏길 경우 퀘스트 알림 메시지 처럼 자원섬 전투 알림 메시지로 유저에게 표시됩니다."),
                 Locale::Key("자원섬의 몬스터 밸런싱 및 보상, 자원섬 마다 최대 수용 인원은 시즌 마다 추가 밸런싱을 통해 수정될 수 있습니다."),
                 Locale::Key("자원섬을 점령하면 1 시간 마다 골드, 광석등의 자원이 자동으로 채취되며, 채취된 자원은 자원섬 임시 보관함에 최대 7일간 보관되며, 자원 섬의 레벨이 높을수록 더 많은 양의 자원을 채취할 수 있습니다."),
                 Locale::Key("오프라인 시에도 자원섬을 점령중이라면 자원을 채쥐할 수 있습니다."),
                 Locale::Key("자원 임시 보관함의 최대 보관량은 보석을 통해 확장 가능합니다."),
             })
            islandHelpList.push_back(
                !page.empty() ? Locale::Text(page)
                     : fmt::format("{}({})",
                                   Locale::Text("자원 섬을 점령한 경우 공격자는 기본적으로 최대 12시간 다른 유저의 공격에 보호 됩니다.(다른 유저가 공격 불가)"),
                                   Locale::Text("시즌 마다 첫 점령 성공 시에만 쉴드 무료 제공")));
    }
    P::SetText(ok, Locale::Text("확인"));
    // The index may be out of range, since SetText pulls it back: with the island pages, 25 shows
    // page 18 and -1 shows page 0.
    SetText(index);
}

// Returns a pointer to the list itself, not a copy. The normal tips belong to TipMassageManager,
// so the pages can differ from one call to the next if that list changes.
const std::vector<std::string>* TipDetailInfo::GetMessageList() const {
    switch (tipType) {
        case eTipType::IslandHelp: return &islandHelpList;
        case eTipType::Normal: return &TipMassageManager::Instance()->messageDetailList;
    }
    // Reached only by a type without a case above; SetText treats the null like an empty list.
    return nullptr;
}

void TipDetailInfo::SetText(int index) {
    const std::vector<std::string>* pages = GetMessageList();
    // Kept as a signed int so that the comparisons with a negative index below work as written.
    const int count = pages ? static_cast<int>(pages->size()) : 0;
    // Returning here also keeps the clamping below from producing index -1 when there is no page.
    if (count == 0) {  // nothing to page through
        P::SetEnabled(prev, false);
        P::SetEnabled(next, false);
        P::SetText(message, "");
        return;
    }
    if (index < 0) index = 0;
    if (index >= count) index = count - 1;
    // Stores the index after clamping, so the next page step starts from a page that exists.
    curIndex = index;
    // A list with a single page disables both buttons, as page 0 is the first and the last.
    P::SetEnabled(prev, index != 0);
    P::SetEnabled(next, index + 1 != count);
    P::SetText(message, (*pages)[static_cast<size_t>(index)]);
}

void TipDetailInfo::OnClick_Prev() {
    SoundManager::PlayButtonClick();
    // On page 0 this asks for -1, which SetText turns back into 0.
    SetText(curIndex - 1);
}

void TipDetailInfo::OnClick_Next() {
    SoundManager::PlayButtonClick();
    // On the last page this asks for one too many and SetText stays where it is: with 19 pages, 19
    // becomes 18.
    SetText(curIndex + 1);
}
