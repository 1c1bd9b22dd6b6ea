/*
 * Builds the country channel window, fills it with flags and stores the player's pick. Show
 * empties the list and schedules AddItem, which splits FLAGS and makes a FlagIconItem for each
 * code that passes the filter. A clicked flag reports its code to the window through
 * SetSelectedLang, which moves the frame and enables the confirm button. Confirming writes the
 * settings first and then closes the window, because the opener reads them when it hears of the
 * result.
 */
#include "social/chat/SelectLanguage.h"

#include <cctype>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/chat/ChatManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
// Puts the main server in front of the name, so each server has its own stored codes: server 3
// gives "3OtherLang1".
std::string PickKey(const char* which) { return std::to_string(DataManager::settedMainServer) + which; }
}  // namespace

void FlagIconItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* flag = go->AddComponent<FlagIconItem>();
        engine::Ref<FlagIconItem> self(flag);
        widgets::Button* b = P::Button(go, "Icon", [self] {
            if (FlagIconItem* f = self.get()) f->OnClick_Select();
        });
        flag->icon = b->gameObject()->GetComponent<widgets::Sprite>();
        flag->label = P::Label(go, "Label");
        flag->selectFrame = P::Object(go, "SelectFrame");
        // The flag reaches from y 52 down to -28 and the code from -33 down to -59, so both fit a
        // cell that ends at 65 and -65.
        widgets::Layout::Place(b->gameObject(), {0, 12}, {100, 80});  // the flag over its code, in a 130 cell
        widgets::Layout::Place(flag->label->gameObject(), {0, -46}, {120, 26});
        return go;
    });
}

void FlagIconItem::Init(SelectLanguage* window, const std::string& code) {
    parent = window;
    lang = code;
    P::SetActive(selectFrame, false);
    P::SetText(label, lang);
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(SelectLanguage::ToLower(lang));
}

void FlagIconItem::SetSelect(bool select) { P::SetActive(selectFrame, select); }
bool FlagIconItem::IsSelected() const { return P::IsActive(selectFrame); }

void FlagIconItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    if (SelectLanguage* w = parent.get()) w->SetSelectedLang(lang);
}

void SelectLanguage::RegisterTemplate() {
    // Registered ahead of the early return below, since AddItem makes its rows from this template.
    FlagIconItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SelectLanguage";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SelectLanguage");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SelectLanguage>();
        engine::Ref<SelectLanguage> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->list = P::MakeList(body, "Scroll", 5);
        w->button = P::Button(body, "ButtonSetting", [self] {
            if (SelectLanguage* s = self.get()) s->OnClick_SettingLanguage();
        });
        w->buttonLabel = P::Label(w->button->gameObject(), "Label");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The texts at the top, the flags five to a line under them, the button at the foot.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 440}, {400, 60});
        L::Place(w->info->gameObject(), {0, 370}, {600, 40});
        // Five columns of 130 give the width of 650; the column count here and in MakeList must
        // change together.
        P::PlaceList(w->list, {0, -97.46f}, {0, 0}, 320, -380, {130, 130}, 650);
        L::Place(w->button->gameObject(), {0, -460}, {240, 72});
        return go;
    });
}

void SelectLanguage::Show(const std::string& openerKey) {
    key = openerKey;
    list.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("커뮤니티 국가 채널 선택"));
    }
    P::SetText(info, Locale::Text("추가할 국가 채널을 선택해주세요."));
    P::SetText(buttonLabel, Locale::Text("설정"));
    list.Clear();
    flagList.clear();
    // AddItem adds rows without emptying the list, so a call still pending from an earlier opening
    // would show the flags twice.
    CancelInvoke();
    engine::Ref<SelectLanguage> self(this);
    Invoke("SelectLanguage.AddItem", ROWS_DELAY, [self] {
        if (SelectLanguage* w = self.get()) w->AddItem();
    });
    // With a pick kept from an earlier opening the button is left as it was; without one it stays
    // disabled until SetSelectedLang runs.
    if (selectedLang.empty()) P::SetEnabled(button, false);
}

void SelectLanguage::AddItem() {
    flagList.clear();
    flags.clear();
    // Upper case, because the codes are compared exactly with the stored ones, and a pick is
    // stored just as its flag holds it.
    const std::string all = ToUpper(FLAGS);
    // Cuts the text at the commas. For "KR,JP" the first pass takes 0 to 2 and moves start to 3;
    // the second finds no comma, takes 3 to 5 and moves start to 6, past the size of 5, which ends
    // the loop.
    for (size_t start = 0; start <= all.size();) {
        size_t end = all.find(',', start);
        if (end == std::string::npos) end = all.size();
        flags.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    const UserData* user = DataManager::Instance()->userData.get();
    const std::string location = user ? ToUpper(user->userSaveData.location) : std::string();
    const std::string other1 = engine::Settings::GetString(PickKey("OtherLang1"));
    const std::string other2 = engine::Settings::GetString(PickKey("OtherLang2"));
    const std::string active = engine::Settings::GetString(ChatManager::GetLanguageKey());
    const ChatManager* chat = ChatManager::Current();
    for (const std::string& code : flags) {
        if (code.empty() || (chat && chat->IsInLanguage(code)) || code == other1 || code == other2) continue;
        // Without user data the location is empty and leaves no flag out.
        if (!location.empty() && code == location) continue;
        engine::GameObject* go = P::MakeRow(list, FlagIconItem::TEMPLATE_NAME);
        FlagIconItem* flag = go ? go->GetComponent<FlagIconItem>() : nullptr;
        if (!flag) continue;
        go->transform().SetLocalScale({1, 1, 1});
        flag->Init(this, code);
        // This sets the frame and nothing else: selectedLang and the confirm button change when a
        // flag is clicked.
        if (code == active) flag->SetSelect(true);
        flagList.emplace_back(flag);
    }
    ResetView();
}

// The y of -97.46 is the one PlaceList gets in the template; keep the two equal, or the list moves
// when it is reset.
void SelectLanguage::ResetView() { list.ResetView({0, -97.46f, 0}, {0, 0}); }

void SelectLanguage::SetSelectedLang(const std::string& lang) {
    // Goes through all flags, so the frame of the earlier pick goes off in the same pass that
    // lights the new one.
    for (const auto& ref : flagList)
        if (FlagIconItem* f = ref.get()) f->SetSelect(f->GetLang() == lang);
    selectedLang = lang;
    P::SetEnabled(button, true);
    engine::Settings::SetString(PickKey("OtherLang1"), lang);
}

void SelectLanguage::OnClick_SettingLanguage() {
    SoundManager::PlayButtonClick();
    // Both settings must be written before the window closes: LanguageItem::OnResult reads the
    // language key as soon as it gets Confirm.
    engine::Settings::SetString(key, selectedLang);
    engine::Settings::SetString(ChatManager::GetLanguageKey(), selectedLang);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

std::string SelectLanguage::ToUpper(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold in UTF-8 text.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string SelectLanguage::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SelectLanguage::IsInLanguage(std::string_view lang) {
    // "EN" is tested by itself because FLAGS has no such entry; the test is exact, so "en" gives
    // false.
    if (lang == "EN") return true;
    const std::string code = ToLower(lang);
    for (size_t start = 0; start <= FLAGS.size();) {
        size_t end = FLAGS.find(',', start);
        if (end == std::string_view::npos) end = FLAGS.size();
        // Compares whole entries, so "Kr" matches "kr", while a part such as "k" or an empty text
        // does not.
        if (FLAGS.substr(start, end - start) == code) return true;
        start = end + 1;
    }
    return false;
}
