#pragma once
// The row of seven tab buttons at the bottom of the main screen. Exactly one tab is current; switching hides
// every tab view and shows the chosen one, tinting its button. A button shows a new badge while something
// waits behind it (free store goods, refilled tickets); the beginner guide arrow can point at a button; the
// buttons are disabled while the prologue has not been seen and while another game mode than the stage
// ladder runs. The tab views are known only through iMenu.
#include <array>
#include <string>

#include "core/Singleton.h"
#include "core/eMainManu.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class iMenu;

class MainMenu : public SingletonMono_Destroyable<MainMenu> {
public:
    static constexpr int COUNT = static_cast<int>(eMainManu::Max);
    static constexpr int CHECK_FRAMES = 200;        // the badge checks run on frames that are multiples of this
    static constexpr int ARROW_DEPTH = 300;         // the guide arrow stays on the UI layer, below windows
    static constexpr int LATIN_LETTER_SPACING = -2;  // captions in the Latin display font
    static constexpr engine::Color CURRENT_TINT{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};

    template <class T>
    using PerTab = std::array<engine::Ref<T>, COUNT>;

    PerTab<widgets::Button> menuButton;
    PerTab<widgets::Sprite> menuButtonSprite;
    PerTab<widgets::Label> menuButtonLabel;
    PerTab<engine::GameObject> menuContent;  // the objects that carry the tab views
    std::array<iMenu*, COUNT> menuItem{};    // the tab views, taken from menuContent by Init
    PerTab<engine::GameObject> newIcon;
    engine::Ref<engine::GameObject> bottomBGContainer;
    eMainManu currentMenu = eMainManu::Max;
    bool firstCheck = false;

    void Init();
    void ShowMenu(eMainManu menu, bool reload);
    void ShowMenuByBackKey(eMainManu menu, bool reload);
    void ShowCurrentMenu();  // only once a tab has been shown
    eMainManu GetCurrentMenu() const { return currentMenu; }
    void OnClick_WorldMap() { OnClick(eMainManu::WorldMap); }
    void OnClick_Hero() { OnClick(eMainManu::Hero); }
    void OnClick_Quest() { OnClick(eMainManu::Quest); }
    void OnClick_Inventory() { OnClick(eMainManu::Inventory); }
    void OnClick_Artifact() { OnClick(eMainManu::Artifact); }
    void OnClick_PvP() { OnClick(eMainManu::PvP); }
    void OnClick_Store() { OnClick(eMainManu::Store); }
    void SetEnable(bool enable);
    void SetShowNew(eMainManu menu, bool show);
    void ShowArrow(eMainManu menu);
    void HideAllMenu();
    void ShowBottomBGContainer(bool show);
    void SetOffset(float yOffset);

    static std::string CaptionText(eMainManu menu);  // a button's caption in the player's language

protected:
    void FixedUpdate() override;  // the badge checks

private:
    void OnClick(eMainManu menu);
    iMenu* View(int tab) const;
    void CheckFreeStoreGoods();
    void CheckRefilledTickets();
    std::array<engine::Ref<engine::Object>, COUNT> menuItemObject_{};  // what menuItem points into
};
