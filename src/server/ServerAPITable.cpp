#include "server/ServerAPITable.h"

namespace {

using T = eServerAPIType;

struct Table {
    std::array<ServerAPIInfo, static_cast<size_t>(T::Max) + 1> rows{};

    ServerAPIInfo& At(T t) { return rows[static_cast<size_t>(t)]; }

    Table() {
        // Bodiless types, then types with a body; 77 has both.
        for (int n : {0, 2, 4, 6, 16, 17, 18, 19, 23, 24, 25, 26, 32, 34, 35, 36, 37, 39, 42, 43, 44, 68, 71, 74,
                      76, 77, 80, 85, 87, 88, 91, 93, 94, 98, 100, 105, 106, 107, 108, 109})
            Serve(n, eAPIBody::None);
        for (int n : {1,  5,  7,  8,  9,  10, 11, 12, 13, 14, 20, 21, 22, 27, 28, 29, 30, 31, 33, 38, 40, 41, 45,
                      46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 69,
                      70, 72, 73, 77, 78, 79, 81, 82, 83, 84, 86, 89, 90, 92, 95, 96, 99, 101, 102, 103, 104})
            Serve(n, rows[n].served ? eAPIBody::Both : eAPIBody::Body);

        for (int n : {6, 24, 27, 39, 43, 44, 46, 47, 88, 98, 100, 105, 106, 107, 108, 109}) rows[n].fresh = true;

        for (int n : {1,  2,  5,  8,  9,  12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 28, 29, 32, 34,
                      35, 36, 37, 39, 40, 41, 42, 47, 50, 51, 52, 53, 55, 58, 59, 61, 62, 64, 65, 69, 70, 73,
                      74, 77, 78, 79, 80, 81, 82, 83, 85, 86, 87, 89, 91, 93, 95, 98, 101, 102, 106, 107, 108, 109}) {
            rows[n].reply = eAPIReply::Typed;
            rows[n].strict = true;
        }
        for (int n : {102, 106, 107, 108, 109}) rows[n].strict = false;
        for (int n : {4, 6, 10, 76}) rows[n].reply = eAPIReply::Own;

        for (int n : {43, 44, 88}) rows[n].page = eAPIPage::Bootstrap;
        rows[46].page = eAPIPage::Community;

        At(T::SaveUserData).slot = eAPISlot::Save;
        At(T::RankingList).slot = eAPISlot::Ranking;
        At(T::StageClearRankingList).slot = eAPISlot::Ranking;
        At(T::GuildRankingList).slot = eAPISlot::GuildRanking;
    }

    void Serve(int n, eAPIBody body) {
        rows[n].served = true;
        rows[n].body = body;
    }
};

}  // namespace

const ServerAPIInfo& GetServerAPIInfo(eServerAPIType type) {
    static const Table table;
    static const ServerAPIInfo none{};
    auto i = static_cast<size_t>(type);
    if (i >= table.rows.size()) return none;
    return table.rows[i];
}
