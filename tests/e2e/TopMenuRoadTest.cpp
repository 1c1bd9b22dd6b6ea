// The main screen's top menu on a loaded game: each control, touched through the UI camera as a finger
// would, opens its window; the network controls without a connection and the guide before the game is
// initialised refuse, as rows of the same table.
#include <functional>
#include <string>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "e2e/LaunchFixture.h"
#include "engine/GameObject.h"
#include "net/Reachability.h"
#include "social/chat/ChatManager.h"
#include "ui/AlramManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SystemUtil.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"

namespace {

// Runs table rows and two single checks against a launched game. Each row names a control's path,
// a condition to impose before the touch, and a predicate that is read before the touch and again
// half a second later. The rows share one running game, so the loop restores the connection and
// the initialised flag each time, and PutBack clears windows, chat, power saving and toasts before
// the next row. The other two tests launch for themselves and do not depend on the table's order.
constexpr const char* TOP_MENU = "UI Root/Main/TopMenu/";
constexpr const char* RIGHT_MENU = "UI Root/Main/TopMenu/RightMenuPanel/RightMenu/";

bool Showing(eMessageBoxType kind) { return MessageBoxManager::Instance()->IsShowMessageBox(kind); }

// True only while the message object is active, so a text still held by a hidden toast does not
// count.
bool ToastSays(const char* text) {
    const Toast* toast = Toast::Instance();
    const engine::GameObject* place = toast->normalMessage.get();
    return place && place->activeSelf() && toast->normalLabel && toast->normalLabel->text() == text;
}

// Selects both the condition imposed before the touch and the expected outcome: None expects the
// window up, the other two expect it to stay down.
enum class Refusal { None, NoNetwork, NotInitialised };

struct Row {
    const char* what;
    std::string path;
    Refusal refusal;
    std::function<bool()> shown;  // the control's window or mode is up
};

class TopMenuRoad : public LaunchFixture {
protected:
    // Clears what a row opened, but leaves the right menu as it is. The cap of five closings, half
    // a second each, ends the loop even if a box will not go away.
    void PutBack() {
        MessageBoxManager* stack = MessageBoxManager::Instance();
        for (int i = 0; i < 5 && stack->GetCurrentMessageBoxType() != eMessageBoxType::None; ++i) {
            stack->CloseMessageBox(eMessageBoxResult::Close);
            ASSERT_TRUE(run->Play(0.5)) << run->failure();
        }
        if (ChatManager::IsShow()) ChatManager::SetShow(false, -1);
        if (SystemUtil::IsPowerSavingMode()) SystemUtil::DeactivePowerSavingMode();
        // The offline rows all expect the same text, so a toast left from one could pass for the
        // next one's.
        Toast::Hide(true);
        ASSERT_TRUE(run->Play(0.5)) << run->failure();
    }
    // Does nothing when the menu is already open, so the loop can call it before every right-menu
    // row.
    void OpenRightMenu() {
        if (UIManager::Instance()->showMore) return;
        ASSERT_EQ(Touch(std::string(TOP_MENU) + "ShowMoreIcon"), Control(std::string(TOP_MENU) + "ShowMoreIcon"));
        ASSERT_TRUE(run->Play(0.75)) << run->failure();
    }
};

TEST_F(TopMenuRoad, EachControlOpensItsWindowOrRefuses) {
    LaunchToGame();
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their keys
    const std::string top = TOP_MENU;
    const std::string right = RIGHT_MENU;
    const char* needToConnect = "인터넷 연결을 확인하세요.";
    // "more menu" has to stand before the right-menu rows: OpenRightMenu sets showMore for them,
    // and the row's check that nothing is shown yet would then fail.
    const Row rows[] = {
        {"settings", top + "SettingIcon", Refusal::None, [] { return Showing(eMessageBoxType::Setting); }},
        {"mail icon", top + "MailIcon", Refusal::None, [] { return Showing(eMessageBoxType::MailBox); }},
        {"achievement icon", top + "ArchivementIcon", Refusal::None, [] { return Showing(eMessageBoxType::Archivement2); }},
        {"chat", top + "ChatIcon", Refusal::None, [] { return ChatManager::IsShow(); }},
        {"chat offline", top + "ChatIcon", Refusal::NoNetwork, [] { return ChatManager::IsShow(); }},
        {"profile", top + "UserInfo", Refusal::None, [] { return Showing(eMessageBoxType::ShowUserInfo2); }},
        {"more menu", top + "ShowMoreIcon", Refusal::None, [] { return UIManager::Instance()->showMore; }},
        {"ranking", right + "Ranking", Refusal::None, [] { return Showing(eMessageBoxType::Ranking); }},
        {"ranking offline", right + "Ranking", Refusal::NoNetwork, [] { return Showing(eMessageBoxType::Ranking); }},
        {"guild ranking", right + "GuildRanking", Refusal::None, [] { return Showing(eMessageBoxType::GuildRanking); }},
        {"guild ranking offline", right + "GuildRanking", Refusal::NoNetwork,
         [] { return Showing(eMessageBoxType::GuildRanking); }},
        {"hero list", right + "AllHero", Refusal::None, [] { return Showing(eMessageBoxType::AllHeroList); }},
        {"equipment list", right + "AllEquipment", Refusal::None, [] { return Showing(eMessageBoxType::AllEquipment); }},
        {"mail box", right + "Mail", Refusal::None, [] { return Showing(eMessageBoxType::MailBox); }},
        {"mail box offline", right + "Mail", Refusal::NoNetwork, [] { return Showing(eMessageBoxType::MailBox); }},
        {"achievements", right + "Archivement", Refusal::None, [] { return Showing(eMessageBoxType::Archivement2); }},
        {"guide", right + "Guide", Refusal::None, [] { return Showing(eMessageBoxType::TipDetailInfo); }},
        {"guide before the game is initialised", right + "Guide", Refusal::NotInitialised,
         [] { return Showing(eMessageBoxType::TipDetailInfo); }},
        {"power saving", right + "PowerSaving", Refusal::None, [] { return SystemUtil::IsPowerSavingMode(); }},
        {"server transfer", right + "ServerTransfer", Refusal::None, [] { return Showing(eMessageBoxType::ServerTransfer); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The right menu's prefix itself begins with the top menu's, so only a test against the
        // longer one tells the two groups apart.
        const bool inRightMenu = row.path.starts_with(right);
        if (inRightMenu) OpenRightMenu();
        // A window left over from an earlier row would otherwise count as opened by this touch.
        ASSERT_FALSE(row.shown());
        // Imposed after OpenRightMenu, so the menu itself opens under normal conditions and only
        // the row's own control meets the refusal.
        if (row.refusal == Refusal::NoNetwork) net::Reachability::SetReachable(false);
        if (row.refusal == Refusal::NotInitialised) GameManager::inited = false;
        // Checked for refusing rows too: a touch that missed its control would also leave the
        // window down and look like a refusal.
        EXPECT_EQ(Touch(row.path), Control(row.path)) << "the touch reaches the control itself";
        // Put back before any further play, while the network stays off until the row has been
        // judged.
        GameManager::inited = true;
        ASSERT_TRUE(run->Play(0.5)) << run->failure();
        if (row.refusal == Refusal::None) {
            EXPECT_TRUE(row.shown());
        } else {
            EXPECT_FALSE(row.shown());
            // Only the offline refusal is held to a message; the guide's is judged by its window
            // staying down.
            if (row.refusal == Refusal::NoNetwork) {
                EXPECT_TRUE(ToastSays(needToConnect)) << Toast::Instance()->normalLabel->text();
            }
        }
        net::Reachability::SetReachable(true);
        if (row.path == top + "ShowMoreIcon") continue;  // the right menu stays open for the rows below
        PutBack();
    }
}

TEST_F(TopMenuRoad, TheMailIconsMarkGoesWhenItIsTouched) {
    LaunchToGame();
    AlramManager::SetShowNew(eAlramType::Mail);
    AlramManager::SetShowNew(eAlramType::Mail);
    // Looked up before the touch and kept, so the same object is seen active first and inactive
    // afterwards.
    engine::GameObject* mark = Control(std::string(TOP_MENU) + "MailIcon/New");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->activeSelf());
    Touch(std::string(TOP_MENU) + "MailIcon");
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(Showing(eMessageBoxType::MailBox));
}

// Relies on a fresh launch with the menu still closed, so OpenRightMenu is not called. The touch
// may land on something else or on nothing, as long as it is not the Ranking button; the window
// check then confirms that nothing opened.
TEST_F(TopMenuRoad, TheRightMenuTakesNoTouchWhileClosed) {
    LaunchToGame();
    EXPECT_NE(Touch(std::string(RIGHT_MENU) + "Ranking"), Control(std::string(RIGHT_MENU) + "Ranking"));
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    EXPECT_FALSE(Showing(eMessageBoxType::Ranking));
}

}  // namespace
