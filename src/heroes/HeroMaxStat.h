#pragma once
// The maximum-stats window (window HeroMaxStat, "영웅 기본 스텟 최대화"): raises a hero bought at a lower
// price grade to price grade 5 (the base stats of a 2000-jewel hero) for jewels. Two animated radar graphs
// compare the hero's base stats now and at price grade 5. The graphs live on a layer of their own, so the
// window shows and hides them itself; the window stack hides them when its last window closes.
#include <array>
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class UserCharacterInfo;
enum class eStatType : int;

namespace widgets {
class Label;
class RadarPolygon;
}  // namespace widgets

class HeroMaxStat : public engine::Behaviour, public iWindowShow<UserCharacterInfo*>, public iMessageBox {
public:
    static constexpr float GRAPH_TIME = 0.2f;
    static constexpr int STAT_COUNT = 8;

    UserCharacterInfo* hero = nullptr;
    std::unique_ptr<UserCharacterInfo> heroMax;  // scratch record at price grade 5; never in the roster
    engine::RoutineHandle ieUpdateGraph;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<widgets::Label> title, info, needAssetLabel, needAmountLabel, buttonLabel, statTitleCurrent, statTitleMax;
    engine::Ref<engine::GameObject> statCurrent, statMax;  // the graph objects (their own layer)
    engine::Ref<widgets::RadarPolygon> statPolygonCurrent, statPolygonMax;
    std::array<engine::Ref<widgets::Label>, STAT_COUNT> statTypeCurrent, statTypeMax, statValueCurrent, statValueMax;
    std::vector<engine::Ref<engine::GameObject>> statGrade;

    HeroMaxStat();
    ~HeroMaxStat() override;

    void Show(UserCharacterInfo* hero) override;
    void ShowGraph();
    static void HideStatGraph();  // both graph objects, when the window exists
    static int GetDefaultStatLongValue(eStatType stat, UserCharacterInfo& hero);
    void OnClick_Max();
    void OnClick_Help();
    void Close();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();  // "Prefabs/MessageBox/HeroMaxStat"

private:
    static inline engine::Ref<HeroMaxStat> live_;
    engine::Routine coUpdateGraph();
    void FillGraph(UserCharacterInfo& record, float c, const std::array<engine::Ref<widgets::Label>, STAT_COUNT>& values,
                   widgets::RadarPolygon* polygon);
};
