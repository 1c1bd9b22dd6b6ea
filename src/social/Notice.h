#pragma once
// The notice window (a window of the stack): the game's notice page in an embedded web view, made on the
// first opening and reused. `isOpened` stays set for 3 s after the notice was closed, so that the popups
// that wait for it (the server-time sync window) do not come up at once.
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "phone/WebView.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
}

class Notice : public SingletonMono_Destroyable<Notice>, public iWindowShow<const std::string&> {
public:
    static constexpr float SHOW_DELAY = 0.3f;     // seconds from the opening to the page
    static constexpr float FADE = 0.4f;           // the web view's fade
    static constexpr float RELEASE_DELAY = 3.0f;  // seconds isOpened outlasts the closing

    engine::Ref<engine::GameObject> webViewContainer, pivotTransform;
    engine::Ref<widgets::Label> title;
    std::unique_ptr<phone::WebView> webView;
    std::string url;
    bool isShow = false;           // the web view is shown
    bool isClosedWebView = false;  // its closing has been asked for
    static inline bool isOpened = false;

    void Init();
    void Show(const std::string& address) override;
    void OnClick_Close();
    void Hide();  // hides the web view (a system popup over the notice)
    bool IsShow() const { return isShow; }
    void SetClosed() { isOpened = false; }
    // Run by the window stack whenever it closes its last window.
    static void Close();
    // The notice window when the scene has one; never made here.
    static Notice* Existing();

    static void RegisterTemplate();

private:
    void HideWebView();
    void CloseWebView();
    static inline engine::Ref<Notice> existing;
};
