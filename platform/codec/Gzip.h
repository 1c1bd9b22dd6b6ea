#pragma once
// gzip streams (zlib). Decompression never allocates beyond the caller's limit, whatever the input declares.
#include <cstddef>
#include <string>
#include <string_view>

namespace codec {

std::string GzipCompress(std::string_view data, int level = 6);

// False (with a reason in *error) on a corrupt or truncated stream, or when the output would pass maxOutput.
bool GzipDecompress(std::string_view gz, size_t maxOutput, std::string& out, std::string* error = nullptr);
// The same for a caller that knows how large the output is (a length field it has already bounded): the
// buffer is sized to `size` once instead of growing, and any other output size is an error.
bool GzipDecompressSized(std::string_view gz, size_t size, std::string& out, std::string* error = nullptr);

}  // namespace codec
