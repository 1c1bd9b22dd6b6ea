#pragma once
// The player's state as one JSON line, for a script's `state`: what a player could read off the windows,
// gathered in one place (best stage per ladder, assets, each owned hero's level, grade and worn items, bag
// and storage counts, the current beginner mission, the mails waiting and the guild).
#include <string>

// One line of JSON, without its newline; "{}" before the game is loaded.
std::string PlayerStateLine();
