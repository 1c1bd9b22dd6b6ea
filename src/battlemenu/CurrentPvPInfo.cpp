/*
 * Builds and fills one ranking badge. Make creates the parts and wires the tap, Init writes the
 * values into them and keeps the grade and owning window, and OnClick_Badge later reads those two,
 * so Init has to run before a tap can name the right grade.
 */
#include "battlemenu/CurrentPvPInfo.h"

#include "battlemenu/ShowUserInfo.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "itemui/ItemWindowParts.h"
#include "ui/ToolTip.h"

namespace P = ItemWindowParts;

CurrentPvPInfo* CurrentPvPInfo::Make(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = P::Object(parent, name);
    auto* info = go->AddComponent<CurrentPvPInfo>();
    engine::Ref<CurrentPvPInfo> self(info);
    widgets::Button* b = P::Button(go, "Badge", [self] {
        if (CurrentPvPInfo* i = self.get()) i->OnClick_Badge();
    });
    info->badge = b->gameObject()->GetComponent<widgets::Sprite>();
    info->title = P::Label(go, "Title");
    info->rating = P::Label(go, "Rating");
    info->ranking = P::Label(go, "Ranking");
    info->rankingInfo = P::Label(go, "RankingInfo");
    return info;
}

std::string CurrentPvPInfo::RankingSuffix(int ranking) {
    switch (ranking) {
        case NOT_RANKED: return "";
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

void CurrentPvPInfo::Init(eRankGrade g, const std::string& titleText, int ratingValue, int rankingValue,
                          ShowUserInfo* window, bool toNumberFormat) {
    grade = g;
    showUserInfo = window;
    if (widgets::Sprite* s = badge.get()) {
        s->SetSpriteName(Util::GetRankIcon(g));
        // The button holds its own normal sprite name; left at the old one, it could bring the
        // previous icon back when its state changes.
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
        // Sizing comes after the name change so that it works from the new icon.
        s->MakePixelPerfect();
    }
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(titleText);
    }
    P::SetText(rating, toNumberFormat ? ExtensionMethods::ToNumberFormat(ratingValue) : std::to_string(ratingValue));
    // The unranked value 9999 shows as a dash, and RankingSuffix leaves the text after it empty.
    P::SetText(ranking, rankingValue == NOT_RANKED ? "-" : std::to_string(rankingValue));
    P::SetText(rankingInfo, RankingSuffix(rankingValue));
}

void CurrentPvPInfo::OnClick_Badge() {
    // Without an owning window the tap always shows the tooltip.
    if (const ShowUserInfo* w = showUserInfo.get(); w && w->IsShowCharacterInfo()) return;
    SoundManager::PlayButtonClick();
    if (widgets::Sprite* s = badge.get()) ToolTip::Show(s->gameObject(), Util::GetRankName(grade), ePosDirection::Auto, false);
}
