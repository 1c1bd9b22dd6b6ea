#include "worldmapmodes/IslandBattleHeroPositionItem.h"

#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "player/UserCharacterInfo.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void IslandBattleHeroPositionItem::Init(UserCharacterInfo* placed) {
    hero = placed;
    if (engine::GameObject* badge = jobContainer.get()) badge->SetActive(hero != nullptr);
    widgets::Sprite* portrait = icon.get();
    widgets::Label* plus = reinforce.get();
    widgets::Label* name = heroName.get();
    if (!hero) {
        if (portrait) portrait->SetSpriteName("");
        if (plus) plus->SetText("");
        if (name) name->SetText("");
        return;
    }
    if (widgets::Sprite* s = jobIcon.get()) s->SetSpriteName(Util::GetJobIcon(hero->GetJob()));
    if (portrait) portrait->SetSpriteName(hero->GetPortrait());
    if (name) name->SetText(hero->GetHeroName());
    if (plus) plus->SetText(hero->reinforceLevel > 0 ? Format::Str("+{0}", hero->reinforceLevel) : "");
}

void IslandBattleHeroPositionItem::OnClick_Item() { SoundManager::PlayButtonClick(); }
