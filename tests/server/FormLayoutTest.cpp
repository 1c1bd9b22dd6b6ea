#include "ServerFixture.h"
#include "core/ExtensionMethods.h"

namespace {

using T = eServerAPIType;

// The fields of a posted form body, in order; packed values unpacked when `packed`.
std::vector<std::pair<std::string, std::string>> Fields(const std::string& body, bool packed) {
    auto decode = [](std::string_view in) {
        std::string out;
        for (size_t i = 0; i < in.size(); ++i) {
            if (in[i] == '+') {
                out += ' ';
            } else if (in[i] == '%' && i + 2 < in.size()) {
                out += static_cast<char>(std::stoi(std::string(in.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += in[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    std::string_view rest = body;
    while (!rest.empty()) {
        size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        size_t eq = pair.find('=');
        std::string value = decode(pair.substr(eq + 1));
        fields.emplace_back(decode(pair.substr(0, eq)), packed ? ExtensionMethods::ToUnZip(value).value_or("?") : value);
    }
    return fields;
}

class FormLayoutTest : public ServerFixture {};

TEST_F(FormLayoutTest, FieldsOfTheStartUpAccountAndIslandTypes) {
    using F = std::vector<std::pair<std::string, std::string>>;
    MakePlayer(321);
    DataManager::server = 1;
    DataManager::slot = 2;
    engine::Settings::SetInt("MainServer", 20);
    engine::Settings::SetString("1CommunityLanguage", "JP");  // the chat language of main server 1
    const std::string id = DataManager::GetUserID();
    struct Case {
        T type;
        const char* body;  // nullptr: the overload without a body
        bool packed;
        F expected;
    };
    const Case cases[] = {
        {T::CheckConnect, "{\"a\":1}", true, {{"Mode", "1"}, {"Server", "1"}, {"Slot", "2"}, {"Data", "{\"a\":1}"}}},
        {T::GetServerTime, nullptr, true, {{"Mode", "4"}}},
        {T::LoadUserData, "{}", true,
         {{"Mode", "5"}, {"Request", ""}, {"Server", "1"}, {"Slot", "2"}, {"Data", "{}"}}},
        {T::GetServerAccountList, nullptr, true, {{"Mode", "42"}, {"UserID", id}}},
        {T::GetMainServerURL, nullptr, false, {{"MainServer", "20"}, {"UserID", id}, {"CafeServerVersion", "1"}}},
        {T::GetServerList, nullptr, false,
         {{"Mode", "GetServerListV5"}, {"UserID", id}, {"CafeServerVersion", "1"}}},
        {T::GetInitServerTime, nullptr, false, {{"Mode", "GetInitServerTime"}}},
        {T::JustCheckConnect, nullptr, true, {{"Mode", "76"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}}},
        // The whole island board names the stored main server, not the account's game server.
        {T::GetIslandInfo, nullptr, true, {{"Mode", "77"}, {"Server", "20"}, {"Slot", "2"}, {"UserNo", "321"}}},
        {T::GetIslandDetailInfo, "{\"level\":1}", true,
         {{"Mode", "78"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}, {"Data", "{\"level\":1}"}}},
        {T::GetPvPInfo, nullptr, true, {{"Mode", "16"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}}},
        {T::QuickMessage, R"({"chatType":"Guild","message":"안녕","guildNo":3,"toUserNo":4})", true,
         {{"UserNo", "321"}, {"Mode", "QuickMessage"}, {"Language", "JP"}, {"ChatType", "1"}, {"GuildNo", "3"},
          {"ToUserNo", "4"}, {"Message", "안녕"}}},
        // Bodiless changes of the account name the device last, for the server to check the owner.
        {T::DeleteMail, nullptr, true,
         {{"Mode", "25"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}, {"UserID", id}}},
        {T::ServerTransfer, nullptr, true,
         {{"Mode", "100"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}, {"UserID", id}}},
        {T::DeleteAccount, nullptr, true,
         {{"Mode", "105"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}, {"UserID", id}}},
    };
    for (const Case& c : cases) {
        Recorder r;
        if (c.body)
            www()->CallServerAPI(&r, c.type, c.body);
        else
            www()->CallServerAPI(&r, c.type);
        ASSERT_TRUE(Wait(r)) << static_cast<int>(c.type);
        int key = static_cast<int>(c.type);
        EXPECT_EQ(Fields(server.LastBody(key), c.packed), c.expected) << key;
    }

    // The version request builds its own body.
    Recorder r;
    www()->CallServerAPI(&r, T::GetVersion);
    ASSERT_TRUE(Wait(r));
    F version = Fields(server.LastBody(2), true);
    ASSERT_EQ(version.size(), 2u);
    EXPECT_EQ(version[1].second, R"({"package":"dev.test","requestScene":"Start","userID":")" + id +
                                     R"(","clientOS":"Android"})");
}

TEST_F(FormLayoutTest, NoMainServerStoredPostsZero) {
    Recorder r;
    www()->CallServerAPI(&r, T::GetMainServerURL);
    ASSERT_TRUE(Wait(r));
    EXPECT_EQ(Fields(server.LastBody(43), false).at(0), (std::pair<std::string, std::string>{"MainServer", "0"}));
    EXPECT_EQ(r.Text(), server.GameServerBase(0));
}

}  // namespace
