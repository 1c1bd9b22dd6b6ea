#pragma once
// A form's encoded body (application/x-www-form-urlencoded), its fields in the order they were added.
// The body is built as fields are added, so re-sending a kept form costs no second encoding.
#include <string>
#include <string_view>

namespace net {

class HttpForm {
public:
    void AddField(std::string_view key, std::string_view value);  // any bytes; escaped on the wire

    const std::string& data() const { return data_; }  // the encoded body, "k1=v1&k2=v2"

    // Form escaping: letters, digits and "-._*" stay, space becomes '+', every other byte %XX.
    static std::string Escape(std::string_view text);

private:
    std::string data_;
};

}  // namespace net
