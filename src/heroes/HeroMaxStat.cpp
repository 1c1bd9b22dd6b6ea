/*
 * Compares a hero's eight base stats with their maximum and sells the raise for jewels. Show keeps
 * the roster record in hero and builds a maxed copy in heroMax; after a short delay ShowGraph
 * starts coUpdateGraph, which has FillGraph draw both records frame by frame. OnClick_Max then
 * charges the jewels and applies to the real hero what Show applied to the copy. live_ refers to
 * the window shown last, and the static HideStatGraph reaches the graphs through it.
 */
#include "heroes/HeroMaxStat.h"

#include <algorithm>
#include <cmath>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "heroes/HeroInfoUI.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/RadarPolygon.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

namespace {

// The value texts, in order; the first four are whole numbers, the others percentages.
constexpr eStatType kValueOrder[HeroMaxStat::STAT_COUNT] = {
    eStatType::Attack, eStatType::Stamina, eStatType::Defence, eStatType::MagicDefence,
    eStatType::Haste,  eStatType::Cooltime, eStatType::Tough,  eStatType::Critical};
// The polygon's corners, in order.
constexpr eStatType kVertexOrder[HeroMaxStat::STAT_COUNT] = {
    eStatType::MagicDefence, eStatType::Cooltime, eStatType::Critical, eStatType::Tough,
    eStatType::Haste,        eStatType::Defence,  eStatType::Attack,   eStatType::Stamina};

}  // namespace

// Both are defined here because heroMax is a unique_ptr to a type the header only
// forward-declares; deleting it needs the full definition of UserCharacterInfo.
HeroMaxStat::HeroMaxStat() = default;
HeroMaxStat::~HeroMaxStat() = default;

void HeroMaxStat::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "HeroMaxStat",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "HeroMaxStat");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<HeroMaxStat>();
        // The handlers hold a Ref instead of a raw pointer, so a tap that arrives after the window
        // is gone does nothing.
        engine::Ref<HeroMaxStat> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->needAssetLabel = P::Label(body, "NeedAsset");
        w->needAmountLabel = P::Label(body, "NeedAmount");
        widgets::Button* max = P::Button(body, "Max", [self] {
            if (HeroMaxStat* s = self.get()) s->OnClick_Max();
        });
        w->buttonLabel = P::Label(max->gameObject(), "Label");
        P::Button(body, "Help", [self] {
            if (HeroMaxStat* s = self.get()) s->OnClick_Help();
        });
        P::Button(body, "Close", [self] {
            if (HeroMaxStat* s = self.get()) s->Close();
        });
        // Pass 0 builds the current side and pass 1 the maximum side with identical parts. Both
        // graphs hang under go, not body, and stay inactive until ShowGraph.
        for (int g = 0; g < 2; ++g) {
            engine::GameObject* graph = P::Object(go, g == 0 ? "StatCurrent" : "StatMax");
            graph->SetActive(false);
            (g == 0 ? w->statCurrent : w->statMax) = graph;
            (g == 0 ? w->statTitleCurrent : w->statTitleMax) = P::Label(graph, "Title");
            auto* polygon = P::Object(graph, "Polygon")->AddComponent<widgets::RadarPolygon>();
            (g == 0 ? w->statPolygonCurrent : w->statPolygonMax) = polygon;
            for (int i = 0; i < STAT_COUNT; ++i) {
                (g == 0 ? w->statTypeCurrent : w->statTypeMax)[i] = P::Label(graph, "Type" + std::to_string(i));
                (g == 0 ? w->statValueCurrent : w->statValueMax)[i] = P::Label(graph, "Value" + std::to_string(i));
            }
            w->statGrade.emplace_back(P::Object(graph, "Grade"));
        }
        // The help beside the title, the price and the raise under the two graphs.
        P::PlaceAll(body, {{"Title", {0, 480}, {500, 60}},
                           {"Help", {220, 480}, {60, 60}},
                           {"Info", {0, 400}, {620, 80}},
                           {"NeedAsset", {-110, -340}, {200, 40}},
                           {"NeedAmount", {90, -340}, {160, 40}},
                           {"Max", {0, -440}, {240, 72}}});
        return go;
    });
}

// live_ is set before the null test, so HideStatGraph finds this window even when it was opened
// without a hero.
void HeroMaxStat::Show(UserCharacterInfo* shown) {
    live_ = this;
    hero = shown;
    if (!hero) return;
    // SetMaxStat runs on a copy carrying this hero's identity and levels, so the hero keeps the
    // present stats until OnClick_Max. A copy left from an earlier Show is freed by the
    // assignment.
    heroMax = std::make_unique<UserCharacterInfo>(hero->userData);
    heroMax->unitID = hero->unitID;
    heroMax->purchased = hero->purchased;
    heroMax->grade = hero->grade;
    heroMax->reinforceLevel = hero->reinforceLevel;
    heroMax->levelPower = hero->levelPower;
    heroMax->level = hero->level;
    heroMax->SetMaxStat();
    P::SetText(title, Locale::Text("영웅 기본 스텟 최대화"));
    P::SetText(info, Locale::Text("* 영웅 기본 스텟 최대화는 2000 보석 영웅과 같이\r\n기본 스텟을 최대화합니다."));
    P::SetText(needAssetLabel, Format::Str("{0}:", Locale::Text("필요 보석")));
    P::SetText(needAmountLabel, ExtensionMethods::ToNumberFormat(hero->GetAmountForMaxStat()));
    P::SetText(buttonLabel, Locale::Text("스텟 최대화"));
    P::SetText(statTitleCurrent, Format::Str("* {0}", Locale::Text("현재 스텟")));
    P::SetText(statTitleMax, Format::Str("* {0}", Locale::Text("최대 스텟")));
    for (int i = 0; i < STAT_COUNT; ++i) {
        // The name of the attack stat depends on the hero's job, so it takes a different lookup
        // from the other seven.
        const std::string name = i == 0 ? Util::GetStatName(eStatType::Attack, hero->GetJob())
                                        : Util::GetStatName(kValueOrder[i], true);
        P::SetText(statTypeCurrent[i], name);
        P::SetText(statTypeMax[i], name);
    }
    engine::Ref<HeroMaxStat> self(this);
    Invoke("ShowGraph", 0.2f, [self] {
        if (HeroMaxStat* s = self.get()) s->ShowGraph();
    });
}

void HeroMaxStat::ShowGraph() {
    P::SetActive(statCurrent, true);
    P::SetActive(statMax, true);
    // Only a screen of exactly 1440 by 2960 moves the graphs, and then only in y; other sizes keep
    // the positions they have.
    if (engine::Screen::width() == 1440 && engine::Screen::height() == 2960) {
        for (auto [graph, y] : {std::pair{statCurrent.get(), 209.6f}, std::pair{statMax.get(), -106.5f}}) {
            if (!graph) continue;
            engine::Vector3 p = graph->transform().localPosition();
            p.y = y;
            graph->transform().SetLocalPosition(p);
        }
    }
    // A run still in progress is stopped first, otherwise two coroutines would write different
    // values to the same labels.
    if (ieUpdateGraph) StopCoroutine(ieUpdateGraph);
    ieUpdateGraph = StartCoroutine(coUpdateGraph());
}

void HeroMaxStat::HideStatGraph() {
    HeroMaxStat* w = live_.get();
    if (!w) return;
    P::SetActive(w->statCurrent, false);
    P::SetActive(w->statMax, false);
}

int HeroMaxStat::GetDefaultStatLongValue(eStatType stat, UserCharacterInfo& record) {
    return static_cast<int>(record.GetDefaultStatLongValue(stat));
}

// Draws one record at the share c of its full values. A whole-number stat of 251 at c = 0.5 gives
// 125.5 and shows 125. The texts follow kValueOrder and the corners kVertexOrder, so an index
// can't be carried from one loop to the other.
void HeroMaxStat::FillGraph(UserCharacterInfo& record, float c, const std::array<engine::Ref<widgets::Label>, STAT_COUNT>& values,
                            widgets::RadarPolygon* polygon) {
    for (int i = 0; i < STAT_COUNT; ++i) {
        const eStatType stat = kValueOrder[i];
        if (i < 4)
            P::SetText(values[i], std::to_string(static_cast<int64_t>(
                                      std::floor(c * static_cast<float>(GetDefaultStatLongValue(stat, record))))));
        else
            P::SetText(values[i], Format::Str("{0}%", ExtensionMethods::ToDecimalPointFormat(
                                                          c * record.GetDefaultStatFloatValuePercentage(stat), 0)));
    }
    if (!polygon) return;
    // Grade 5 gives a corner the value 1 when c is 1; grade 4 gives 0.8 there, and 0.4 when c is
    // 0.5.
    for (int v = 0; v < STAT_COUNT; ++v)
        polygon->SetValue(v, c * static_cast<float>(record.baseStatGrade[static_cast<int>(kVertexOrder[v])]) / 5.0f);
    polygon->Redraw();
}

engine::Routine HeroMaxStat::coUpdateGraph() {
    float t = 0;
    while (true) {
        // The clamp makes the last step land exactly on GRAPH_TIME, so the curve ends at 1 and the
        // final texts are the full values. With frames of 0.06 s, t runs 0.06, 0.12, 0.18, 0.2.
        // The exit test comes after the drawing, so that last step is shown too.
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, GRAPH_TIME);
        const float c = curve.Evaluate(t / GRAPH_TIME);
        if (hero) FillGraph(*hero, c, statValueCurrent, statPolygonCurrent.get());
        if (heroMax) FillGraph(*heroMax, c, statValueMax, statPolygonMax.get());
        co_await engine::NextFrame{};
        if (t >= GRAPH_TIME) break;
    }
    // Once the final values stand, the Grade objects of both graphs spend one frame inactive and
    // are then activated afresh.
    for (const auto& g : statGrade) P::SetActive(g, false);
    co_await engine::NextFrame{};
    for (const auto& g : statGrade) P::SetActive(g, true);
    // Cleared so that the next ShowGraph does not stop a routine that has already ended.
    ieUpdateGraph = {};
}

void HeroMaxStat::OnClick_Max() {
    SoundManager::PlayButtonClick();
    if (!hero) return;
    // The price is read before SetMaxStat changes the hero. Owning exactly the price is enough;
    // with less, only the toast appears and the window stays open.
    const int price = hero->GetAmountForMaxStat();
    DataManager* data = DataManager::Instance();
    if (data->GetAssetAmount(eAssetType::Jewel) < price) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::NotEnoughAsset, 2.3f);
        return;
    }
    data->UpdateAsset(eAssetType::Jewel, -price);
    hero->SetMaxStat();
    if (HeroInfoUI* view = HeroInfoUI::Live()) view->UpdateInfo(true);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

void HeroMaxStat::OnClick_Help() {
    SoundManager::PlayButtonClick();
    // The graphs stay hidden while the help box is up; its SimpleOK result reaches OnResult, which
    // activates them again without restarting the animation.
    HideStatGraph();
    MessageBoxManager::Instance()->Show(
        this, K::SimpleOK,
        Format::Str("[b]{0}[/b]\r\n{1}", Locale::Text("영웅 기본 스텟 최대화"),
                    Locale::Text("영웅 기본 스텟 최대화를하면 2000 보석 영웅과 똑같은 기본 능력치를 갖게되며, 기본 능력치가 높을수록 영웅의 총 능력치가 크게 향상됩니다.")));
}

void HeroMaxStat::Close() {
    SoundManager::PlayButtonClick();
    HideStatGraph();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
}

void HeroMaxStat::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (messageBoxType != K::SimpleOK) return;
    P::SetActive(statCurrent, true);
    P::SetActive(statMax, true);
}
