#pragma once
// A data part whose feature is not modelled yet: it keeps its saved text unchanged, so a save writes back
// what the last load brought and nothing of the player's is lost.
#include <string>

class PassThroughDataPart {
public:
    std::string ToJson() const { return savedText_; }
    void SetData(const std::string& data) {
        if (!data.empty()) savedText_ = data;  // an empty text changes nothing
    }

private:
    std::string savedText_;
};
