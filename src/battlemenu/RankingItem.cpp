#include "battlemenu/RankingItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"

namespace P = ItemWindowParts;

void RankingItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<RankingItem>();
        engine::Ref<RankingItem> self(row);
        widgets::Button* b = P::Button(go, "Frame", [self] {
            if (RankingItem* r = self.get()) r->OnClick_Item();
        });
        row->frame = b->gameObject()->GetComponent<widgets::Sprite>();
        row->rank = P::Label(go, "Rank");
        row->nickname = P::Label(go, "Nickname");
        row->nickname->SetSupportEncoding(false);  // a nickname is what the player typed, never colour codes
        row->rating = P::Label(go, "Rating");
        row->portrait = P::Sprite(go, "Portrait");
        widgets::Button* grade = P::Button(go, "GradeIcon", [self] {
            if (RankingItem* r = self.get()) r->OnClick_GradeInfo();
        });
        row->gradeIcon = grade->gameObject()->GetComponent<widgets::Sprite>();
        return go;
    });
}

void RankingItem::Init(const RankingInfoClass& info, bool mine, bool toNumberFormat) {
    item = info;
    isMine = mine;
    P::SetText(rank, std::to_string(info.ranking));
    P::SetText(nickname, info.nickName);
    P::SetText(rating, toNumberFormat ? ExtensionMethods::ToNumberFormat(info.rating) : std::to_string(info.rating));
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(info.portraitIndex));
    if (widgets::Sprite* s = gradeIcon.get()) {
        s->SetSpriteName(Util::GetRankIcon(info.rankGrade));
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
        s->MakePixelPerfect();
    }
    if (widgets::Sprite* f = frame.get()) f->SetColor(mine ? Util::ToColor(255, 217, 94) : Util::ToColor(255, 248, 223));
}

void RankingItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, item.userNo, item.mainServer,
                                        eUserInfoType::Normal);
}

void RankingItem::OnClick_GradeInfo() {
    SoundManager::PlayButtonClick();
    if (widgets::Sprite* s = gradeIcon.get())
        ToolTip::Show(s->gameObject(), Util::GetRankName(item.rankGrade), ePosDirection::Auto, false);
}
