#pragma once
// What the player ranking and the guild ranking windows share: a paged list under a top menu with a kind
// drop-down, a season drop-down and two paging buttons, one request at a time, the own row first.
// Each window keeps its own list, top menu and kind drop-down, and says how to ask for a page.
#include <any>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "itemui/ItemWindowParts.h"
#include "server/WireEnums.h"
#include "server/iWWWResult.h"
#include "ui/WindowAssets.h"
#include "ui/iWindowShow.h"

class SelectUI;

class RankingWindow : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    static constexpr int NOT_RANKED = 9999;
    static constexpr int EARLIER_SEASONS = 5;  // offered besides the current one
    static constexpr int SEASON_LIST_WIDTH = 185;

    engine::Ref<widgets::Label> title, pvpTypeLabel, pvpSeasonLabel, prevLabel, nextLabel, info;
    engine::Ref<widgets::Button> prevButton, nextButton, selectSeasonButton;
    engine::Ref<SelectUI> selectSeason;
    int currentPage = 0;
    bool requested = false;  // a request is under way; others are ignored until it ends
    int currentSeason = 0;

    void OnClick_Prev();
    void OnClick_Next();

protected:
    // The names that differ between the two windows' objects.
    struct Layout {
        const char* window;
        const char* typeButton;
        const char* typeLabel;
        const char* typeList;
    };
    struct Built {
        ItemWindowParts::List rows;
        engine::GameObject* topMenu = nullptr;
        SelectUI* typeList = nullptr;
    };

    // The window object with W on it and the shared parts set; W's own parts come back in `built`.
    template <class W>
    static engine::GameObject* Build(engine::GameObject* parent, const Layout& layout, void (W::*onType)(),
                                     void (W::*onSeason)(), Built& built) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, layout.window);
        engine::GameObject* body = WindowAssets::Body(go);
        W* w = go->AddComponent<W>();
        engine::Ref<W> self(w);
        auto tap = [self](void (W::*handler)()) -> std::function<void()> {
            return [self, handler] {
                if (W* r = self.get()) (r->*handler)();
            };
        };
        built = w->BuildParts(body, layout, tap(onType), tap(onSeason), tap(&W::OnClick_Prev), tap(&W::OnClick_Next));
        return go;
    }

    virtual ItemWindowParts::List& Rows() = 0;
    virtual engine::GameObject* TopMenu() const = 0;
    virtual void GetPage(int page) = 0;  // the kind shown, at that page
    virtual void AddItem() = 0;          // the reply in hand, into rows

    // The opening's common part: list hidden until a page comes, top menu over the window, the texts.
    void ShowFrame(const std::string& titleText);
    // False while a request is under way; else the list is emptied and says it loads.
    bool BeginRequest();
    // The season drop-down, cleared and its button on, when the kind has earlier seasons (latest >= 2).
    SelectUI* SeasonsToFill(int latest);
    // A frame later: the current season and up to five before it, the shown one selected.
    void FillSeasons(int latest);
    void CallPage(eServerAPIType api, const std::string& request);
    // The reply taken into `into` and shown, or the empty text for a failure.
    template <class Reply>
    void TakeReply(eServerResult result, const std::any& data, Reply& into) {
        requested = false;
        const Reply* reply = result == eServerResult::OK ? WWWRecord<Reply>(data) : nullptr;
        if (reply) {
            into = *reply;
            AddItem();
        } else {
            ShowEmpty();  // a failed page says so rather than loading for ever
        }
        EndLoading();
    }
    // Paging buttons by the reply; false (and the empty text) when it holds no row.
    bool ShowPage(int paging, size_t rowCount);
    void EndPage();  // the rows laid out, the next request free
    void ShowEmpty();
    // One drop-down open or closed, the other closed.
    void ToggleList(SelectUI* list, SelectUI* other);

private:
    Built BuildParts(engine::GameObject* body, const Layout& layout, std::function<void()> onType,
                     std::function<void()> onSeason, std::function<void()> onPrev, std::function<void()> onNext);
    static void EndLoading();
};
