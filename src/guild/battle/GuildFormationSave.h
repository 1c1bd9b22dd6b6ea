#pragma once
// One guild formation as the phone holds it while its saves are on their way: the formation the server
// holds and the saves sent and not yet answered, oldest first. The live formation (the holder's own list)
// takes a save at once; a refused save puts back the latest one still coming, or the server's.
//
//   save.Sent(allyArmyData.position.positionList, position);             // then send it
//   if (save.Answered(allyArmyData.position.positionList, ok)) { toast }  // its reply: true when refused
//   save.Arrived(allyArmyData.position.positionList, reply.position.positionList);  // an army reply
#include <deque>
#include <vector>

class GuildFormationSave {
public:
    void Sent(std::vector<int>& live, const std::vector<int>& position);
    bool Answered(std::vector<int>& live, bool accepted);
    void Arrived(std::vector<int>& live, const std::vector<int>& serverPosition);
    const std::vector<int>& Server() const { return server_; }

private:
    std::vector<int> server_;
    std::deque<std::vector<int>> pending_;
};
