#pragma once
// One row of an account list: the account's nickname (on the beginner server with the time it has left
// there), or "새 계정 생성". Tapping it asks whether to make it the default account.
#include "core/ServerAccountInfo.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
}
class DragScrollView;

class ServerAccountItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int64_t BEGINNER_SECONDS = 2592000;  // 30 days on the beginner server

    engine::Ref<widgets::Label> label;
    engine::Ref<DragScrollView> dragScroll;
    int server = 0;
    ServerAccountInfo account;

    void Init(int server, const ServerAccountInfo& account, int accountCount);
    void OnClick_Select();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // "21시" and the like: the largest unit above 0 of the time left, seconds when nothing is left.
    static std::string RemainText(int64_t seconds);
};
