#pragma once
// What the app prints while it runs: one short line per event, the account said once when it is loaded.
#include <string>

class HeadlessRun;

// "[02:05] playing | Forest stage 13 (best 12), 16 won, 1 lost | mission 8 of 23: 20 스테이지 클리어하기 |
// heroes 4 (lv 2,1,1,1), gold 3268, silver 4167, jewels 0, mails 0, bag 13/28"; the line of "loaded the game"
// also names the account, its main server and when its record was last saved before this run.
std::string ProgressLine(const HeadlessRun* run, const std::string& what);
