#pragma once
// A form's encoded body (application/x-www-form-urlencoded), its fields in the order they were added.
// The body is built as fields are added, so re-sending a kept form costs no second encoding.
#include <string>
#include <string_view>

namespace net {

class HttpForm {
public:
    // Any bytes; escaped on the wire: letters, digits and "-._*" stay, space becomes '+', every other byte %XX.
    void AddField(std::string_view key, std::string_view value);

    const std::string& data() const { return data_; }  // the encoded body, "k1=v1&k2=v2"

private:
    std::string data_;
};

}  // namespace net
