#pragma once
// One row of the damage meter (template "DPSItem"): rank, portrait, level, name and the hero's physical
// and magic damage with their shares and bars.
#include <cstdint>
#include <string>

#include "battle/eGameType.h"
#include "combat/eUnitID.h"
#include "core/eSupportLanguage.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class DPSInfo;
class UserCharacterInfo;

class DPSItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "DPSItem";

    engine::Ref<widgets::Label> rank, reinforce, level, heroName, totalDamage, physicsDamage, magicDamage;
    engine::Ref<widgets::Sprite> portrait, physicsBar, magicBar, jobIcon;
    engine::Ref<engine::GameObject> selectFrame;
    const UserCharacterInfo* hero = nullptr;  // the roster owns it
    eGameType gameType = eGameType::Stage;

    static void RegisterTemplate();
    // Without counts (null) the row shows "총 데미지: 0(0%)" and empty amounts and bars.
    void Init(const UserCharacterInfo* rowHero, eGameType type, int rowRank, const DPSInfo* dpsInfo);
    void SetSelect(bool select);
    const UserCharacterInfo* GetHero() const { return hero; }
    void OnClick_Item();
    void OnClick_ToolTip1();  // "물리 데미지"
    void OnClick_ToolTip2();  // "마법 데미지"
    void OnClick_JobInfo();   // the hero's job name

    static std::string Percent(float ratio);  // one decimal, none above 99, "0" for 0

private:
    // An amount with its share, "1.5a(75.0%)", as last written and the values it was written from: the
    // meter refreshes every row each second and a hero that did not hit keeps most of its figures.
    struct ShownAmount {
        int64_t amount = -1;
        uint32_t shareBits = 0;
        std::string text;
    };
    struct ShownNumber {
        int value = 0;
        bool set = false;
        std::string text;
    };
    static const std::string& AmountText(ShownAmount& shown, int64_t amount, float share);
    // The portrait's sprite name, which follows the hero's unit alone, as last worked out.
    const std::string& PortraitName(const UserCharacterInfo& shown);
    bool portraitSet_ = false;
    eUnitID portraitUnit_{};
    std::string portraitName_;
    // The table's texts do not change under a scene: a text is asked again only in another language.
    const std::string& TotalWord();
    bool totalWordSet_ = false;
    eSupportLanguage totalWordLanguage_{};
    std::string totalWord_;
    // The hero and unit whose name came back empty, and in which language: not asked again until one changes.
    const UserCharacterInfo* namelessHero_ = nullptr;
    eUnitID namelessUnit_{};
    eSupportLanguage namelessLanguage_{};
    ShownAmount shownTotal_, shownPhysics_, shownMagic_;
    ShownNumber shownRank_, shownLevel_, shownReinforce_;
};
