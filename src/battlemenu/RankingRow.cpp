/*
 * Builds and fills the parts that ranking rows have in common and answers their taps. The frame
 * and grade icon are buttons whose handlers end in the derived row's OnClick_Item and Grade().
 */
#include "battlemenu/RankingRow.h"

#include "core/AssetVocabulary.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "ui/ToolTip.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

std::string RankingRow::TemplatePath(const char* name) { return Util::GetPrefabPath(eGamePrefabType::UI, name); }

void RankingRow::AddFrame() {
    // The handler holds a Ref and looks the row up at tap time, so a tap after the row is gone
    // does nothing.
    engine::Ref<RankingRow> self(this);
    widgets::Button* b = P::Button(gameObject(), "Frame", [self] {
        if (RankingRow* r = self.get()) r->OnClick_Item();
    });
    frame = b->gameObject()->GetComponent<widgets::Sprite>();
    widgets::Layout::Place(b->gameObject(), {0, 0}, {680, 110});  // the whole row is its touch
}

void RankingRow::AddGradeIcon() {
    engine::Ref<RankingRow> self(this);
    widgets::Button* grade = P::Button(gameObject(), "GradeIcon", [self] {
        if (RankingRow* r = self.get()) r->OnClick_GradeInfo();
    });
    gradeIcon = grade->gameObject()->GetComponent<widgets::Sprite>();
    widgets::Layout::Place(grade->gameObject(), {270, 0}, {80, 80});  // at the row's right end, clear of its middle
}

void RankingRow::ShowRow(int ranking, const std::string& ratingText, eRankGrade grade, bool mine) {
    isMine = mine;
    P::SetText(rank, std::to_string(ranking));
    P::SetText(rating, ratingText);
    if (widgets::Sprite* s = gradeIcon.get()) {
        s->SetSpriteName(Util::GetRankIcon(grade));
        // The button holds a sprite name of its own; it is kept equal to the icon's so the two
        // agree on the grade shown.
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
        s->MakePixelPerfect();
    }
    // Both colours are set explicitly, so filling a row again also removes an earlier tint.
    if (widgets::Sprite* f = frame.get()) f->SetColor(mine ? Util::ToColor(255, 217, 94) : Util::ToColor(255, 248, 223));
}

void RankingRow::OnClick_GradeInfo() {
    SoundManager::PlayButtonClick();
    if (widgets::Sprite* s = gradeIcon.get())
        ToolTip::Show(s->gameObject(), Util::GetRankName(Grade()), ePosDirection::Auto, false);
}
