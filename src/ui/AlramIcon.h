#pragma once
// A main-screen icon that leads to one window (the mail box or the achievements) and carries a "new" mark,
// which stays until the icon is touched.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/eAlramType.h"
#include "ui/iMessageBox.h"

class AlramIcon : public engine::Behaviour, public iMessageBox {
public:
    eAlramType alramType = eAlramType::Archivement;
    engine::Ref<engine::GameObject> newObject;  // the "new" mark

    void SetNewShow(bool show);
    eAlramType GetAlramType() const { return alramType; }
    void OnClick_Icon();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
