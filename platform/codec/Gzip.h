#pragma once
// gzip streams (zlib). Decompression never allocates beyond the caller's limit, whatever the input declares,
// and its buffer grows with the output that actually comes. Compression reuses its zlib streams between
// calls; both are safe to call from several threads at once.
#include <cstddef>
#include <string>
#include <string_view>

namespace codec {

std::string GzipCompress(std::string_view data, int level = 6);
// The same stream added to the end of `out`; false (out as it was) when zlib fails.
bool GzipCompressAppend(std::string& out, std::string_view data, int level = 6);

// False (with a reason in *error) on a corrupt or truncated stream, or when the output would pass maxOutput.
bool GzipDecompress(std::string_view gz, size_t maxOutput, std::string& out, std::string* error = nullptr);
// The same for a caller that knows how large the output must be (a length field it has already bounded):
// any other output size is an error. The size is a bound, not a reservation: a stream that declares
// 16 MiB and holds two bytes costs what two bytes cost.
bool GzipDecompressSized(std::string_view gz, size_t size, std::string& out, std::string* error = nullptr);

}  // namespace codec
