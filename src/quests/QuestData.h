#pragma once
// The idle quests' save part. Until it is modelled, the part carries its saved
// text unchanged, so a save keeps what the last load brought.
#include <string>

class QuestData {
public:
    void Update() {}  // the part's tick
    std::string ToJson() const { return savedText_; }
    void SetData(const std::string& data) {
        if (!data.empty()) savedText_ = data;  // an empty text changes nothing
    }

private:
    std::string savedText_;
};
