/*
 * Runs the shared part of a paged ranking window. BuildParts makes the objects once, ShowFrame
 * resets them at opening, and then each page goes through BeginRequest, CallPage, TakeReply and
 * ShowPage, with EndPage laying the rows out. The requested flag is the latch between these steps,
 * and the list and the info text take turns being visible. Derived windows supply the list, the
 * top menu and the page request through virtual calls.
 */
#include "battlemenu/RankingWindow.h"

#include <algorithm>

#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"

namespace P = ItemWindowParts;

RankingWindow::Built RankingWindow::BuildParts(engine::GameObject* body, const Layout& layout,
                                               std::function<void()> onType, std::function<void()> onSeason,
                                               std::function<void()> onPrev, std::function<void()> onNext) {
    // Shared parts go straight into this window's fields; the list, top menu and kind drop-down
    // are returned, since each derived window stores its own.
    Built built;
    title = P::Label(body, "Title");
    info = P::Label(body, "Info");
    built.rows = P::MakeList(body, "Scroll", 1);
    engine::GameObject* top = P::Object(body, "TopMenu");
    top->AddComponent<widgets::Panel>();
    built.topMenu = top;
    P::Button(top, layout.typeButton, std::move(onType));
    pvpTypeLabel = P::Label(top, layout.typeLabel);
    selectSeasonButton = P::Button(top, "SelectSeason", std::move(onSeason));
    pvpSeasonLabel = P::Label(top, "Season");
    prevButton = P::Button(top, "Prev", std::move(onPrev));
    prevLabel = P::Label(prevButton->gameObject(), "Label");
    nextButton = P::Button(top, "Next", std::move(onNext));
    nextLabel = P::Label(nextButton->gameObject(), "Label");
    built.typeList = SelectUI::Make(top, layout.typeList);
    selectSeason = SelectUI::Make(top, "SelectSeasonList");
    P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    // The rows fill the window under its top menu, seen from the home position and clip offset the page's
    // view reset gives the list.
    P::PlaceList(built.rows, {0, -261.4f}, {0, -140.4f}, 330, -520, {680, 110});
    return built;
}

void RankingWindow::ShowFrame(const std::string& titleText) {
    // Frees the latch, so a request left open by an earlier showing can't block the first page of
    // this one.
    requested = false;
    ItemWindowParts::List& rows = Rows();
    if (widgets::Grid* g = rows.grid.get()) g->gameObject()->SetActive(false);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(true);
    rows.SetDepthAbove(gameObject());
    // Two above the window's own panel, so the top menu and its drop-downs draw over the window.
    if (widgets::Panel* own = gameObject()->GetComponent<widgets::Panel>())
        if (engine::GameObject* top = TopMenu())
            if (auto* p = top->GetComponent<widgets::Panel>()) p->depth = own->depth + 2;
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(titleText);
    }
    P::SetText(pvpSeasonLabel, Locale::Text("현재 시즌"));
    P::SetText(prevLabel, Locale::Text("이전"));
    P::SetText(nextLabel, Locale::Text("다음"));
    P::SetText(info, "Loading..");
}

bool RankingWindow::BeginRequest() {
    // A second tap while the latch is set changes nothing: the caller gets false before the list
    // is cleared.
    if (requested) return false;
    requested = true;
    Rows().Clear();
    P::SetText(info, "Loading..");
    return true;
}

SelectUI* RankingWindow::SeasonsToFill(int latest) {
    SelectUI* seasons = selectSeason.get();
    // Season 1 has no predecessor, so with latest 0 or 1 there is nothing to choose and the caller
    // gets null.
    if (latest < 2 || !seasons) return nullptr;
    P::SetEnabled(selectSeasonButton, true);
    return seasons;
}

void RankingWindow::FillSeasons(int latest) {
    SelectUI* seasons = selectSeason.get();
    if (!seasons) return;
    seasons->AddItem(0, Locale::Text("현재 시즌"), latest);
    int index = 1;
    // Newest first, stopping at season 1. With latest 7 the loop adds 6, 5, 4, 3, 2 at positions 1
    // to 5; with latest 3 it adds only 2 and 1.
    for (int s = latest - 1; s >= std::max(latest - EARLIER_SEASONS, 1); --s)
        seasons->AddItem(index++, Format::Str("{0} {1}", Locale::Text("시즌"), s), s);
    seasons->SetSelectValue(currentSeason);
    // Read after the selection is set, so the label repeats the text of the chosen row.
    P::SetText(pvpSeasonLabel, seasons->GetSelectedText());
}

void RankingWindow::CallPage(eServerAPIType api, const std::string& request) {
    // Switched off again by EndLoading, which TakeReply calls for success and failure alike.
    LoadingManager::Instance()->SetShowIndicator(true);
    WWWManager::Instance()->CallServerAPI(this, api, request);
}

void RankingWindow::EndLoading() { LoadingManager::Instance()->SetShowIndicator(false); }

bool RankingWindow::ShowPage(int paging, size_t rowCount) {
    // A page with fewer rows than the page size is the last. With paging 20, 20 rows leave Next on
    // and 19 turn it off; a paging of 0 turns it off whatever the count.
    P::SetEnabled(nextButton, paging > 0 && static_cast<int>(rowCount) >= paging);
    P::SetEnabled(prevButton, currentPage > 0);
    if (rowCount == 0) {
        ShowEmpty();
        return false;
    }
    if (widgets::Grid* g = Rows().grid.get()) g->gameObject()->SetActive(true);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(false);
    return true;
}

void RankingWindow::EndPage() {
    // The same positions BuildParts gave PlaceList; the two have to change together or the list
    // jumps when a page arrives.
    Rows().ResetView({0, -261.4f, 0}, {0, -140.4f});
    requested = false;
}

void RankingWindow::ShowEmpty() {
    P::SetText(info, Locale::Text("랭킹 데이터가 없습니다."));
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(true);
    if (widgets::Grid* g = Rows().grid.get()) g->gameObject()->SetActive(false);
}

void RankingWindow::ToggleList(SelectUI* list, SelectUI* other) {
    SoundManager::PlayButtonClick();
    // The other list is closed first, so the two never lie open over each other.
    if (other) other->Hide();
    if (list) list->IsShow() ? list->Hide() : list->Show();
}

void RankingWindow::OnClick_Prev() {
    SoundManager::PlayButtonClick();
    // No range check here: page 0 is the lower bound because ShowPage disables Prev there.
    GetPage(currentPage - 1);
}

void RankingWindow::OnClick_Next() {
    SoundManager::PlayButtonClick();
    GetPage(currentPage + 1);
}
