#pragma once
// The season's best PvP player: portrait and nickname, fetched once per run after the beginner missions are
// all done. A tap opens that player's profile; before any best player is known a tap does nothing. Its
// visibility is the scene's; SetShow and CheckCanShow leave it as it is.
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "server/PvPRecords.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class SeasonPvPBest : public SingletonMono<SeasonPvPBest>, public iMessageBox, public iWWWResult {
public:
    engine::Ref<engine::GameObject> main;
    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> nickname;
    SeasonBestUserClass bestUser;
    bool inited = false;  // a reply has arrived

    void Init();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    int GetBestUserNo() const { return inited ? bestUser.userNo : 0; }
    void OnClick_UserInfo();
    bool IsShow() const;
    static bool CanDisplay() { return false; }
    void SetShow(bool) {}
    void CheckCanShow() {}
    void RequestSeasonBestUser() {}  // the widget is not refreshed later in the run

protected:
    void Awake() override;
};
