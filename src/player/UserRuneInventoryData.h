#pragma once
// The player's runes' save part. Until the rune inventory is modelled, the part carries its saved text
// unchanged, so a save keeps what the last load brought.
#include <string>

class UserData;

class UserRuneInventoryData {
public:
    explicit UserRuneInventoryData(UserData* owner) : owner_(owner) {}

    std::string ToJson() const { return savedText_; }
    void SetData(const std::string& data, bool /*isMine*/) {
        if (!data.empty()) savedText_ = data;
    }

private:
    [[maybe_unused]] UserData* owner_;  // not owned: the state these runes belong to
    std::string savedText_;
};
