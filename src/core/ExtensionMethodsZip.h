#pragma once
// The packed text of a large record that is packed often (the save record, some hundred KB, with every
// upload): the same wire form as ExtensionMethods::ToZip, at zlib's quickest deflate level, which packs
// such a record about three times as fast for about a quarter more bytes. Any reader takes either.
#include <string>
#include <string_view>

namespace ExtensionMethods {

std::string ToZipQuick(std::string_view s);
// The same wire form with the text stored, not deflated: for a short text packed once for each request (a
// server's answer), whose deflate, on a stream gone cold between requests, costs more than its bytes would.
std::string ToZipStored(std::string_view s);

}  // namespace ExtensionMethods
