/*
 * Parses JSON under a limit on values and nesting, and can also measure a text against those
 * limits without building anything. ParseBoundedJson feeds the library's parser into BoundedSax,
 * which counts each event before passing it to the library's own tree builder, so a refused value
 * is never built. WithinJsonLimits scans the raw characters instead and keeps the same count. The
 * two must agree on what counts as a value, so a change to one needs the same change in the other.
 */
#include "BoundedJson.h"

#include <cstring>
#include <exception>

namespace devserver {

namespace {

// Builds the document as the library does, counting what it builds; false (the parse stops) at a limit.
class BoundedSax {
public:
    using Json = codec::Json;
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // The false turns off the tree builder's exceptions for parse errors; those arrive in
    // parse_error below.
    BoundedSax(Json& root, const JsonLimits& limits) : dom_(root, false), limits_(limits) {}

    bool null() { return Count() && dom_.null(); }
    bool boolean(bool v) { return Count() && dom_.boolean(v); }
    bool number_integer(number_integer_t v) { return Count() && dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return Count() && dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return Count() && dom_.number_float(v, s); }
    bool string(string_t& v) { return Count() && dom_.string(v); }
    bool binary(binary_t& v) { return Count() && dom_.binary(v); }
    bool key(string_t& v) { return Count() && dom_.key(v); }
    // Count and Deeper run first, and the && keeps the builder from being called once either
    // refuses.
    bool start_object(std::size_t n) { return Count() && Deeper() && dom_.start_object(n); }
    // Leaving a container gives its level back, so siblings do not add up: [[],[]] reaches depth
    // 2, not 3.
    bool end_object() { return --depth_, dom_.end_object(); }
    bool start_array(std::size_t n) { return Count() && Deeper() && dom_.start_array(n); }
    bool end_array() { return --depth_, dom_.end_array(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        failure_ = e.what();
        return false;
    }

    const std::string& failure() const { return failure_; }

private:
    bool Count() {
        // The limit itself is still allowed: with maxValues 3, {"a":1} passes (object, key,
        // number) and [0,0,0] stops at its last zero.
        if (++values_ <= limits_.maxValues) return true;
        failure_ = "more than " + std::to_string(limits_.maxValues) + " values";
        return false;
    }
    bool Deeper() {
        if (++depth_ <= limits_.maxDepth) return true;
        failure_ = "nested deeper than " + std::to_string(limits_.maxDepth) + " levels";
        return false;
    }

    Dom dom_;
    // A reference, so the limits must outlive the parse.
    const JsonLimits& limits_;
    std::size_t values_ = 0;
    int depth_ = 0;
    std::string failure_;
};

}  // namespace

bool ParseBoundedJson(std::string_view text, codec::Json& out, const JsonLimits& limits, std::string* error) {
    // Parsed into a local first, so out keeps its old value on every failure.
    codec::Json parsed;
    BoundedSax sax(parsed, limits);
    bool ok = false;
    try {
        ok = codec::Json::sax_parse(text.begin(), text.end(), &sax);
    } catch (const std::exception& e) {
        if (error) *error = std::string("invalid JSON: ") + e.what();
        return false;
    }
    if (!ok) {
        if (error) {
            // A limit that was hit leaves its own message in failure(), and a syntax error leaves
            // the library's. The latter opens with a bracketed exception name, which is cut off
            // through "] "; limit messages have no bracket and stay whole.
            std::string what = sax.failure().empty() ? std::string("unreadable") : sax.failure();
            if (!what.empty() && what[0] == '[') {
                auto close = what.find("] ");
                if (close != std::string::npos) what.erase(0, close + 2);
            }
            *error = "invalid JSON: " + what;
        }
        return false;
    }
    out = std::move(parsed);
    return true;
}

// Traced on {"a":[1,2]}: the object, the key, the array and two numbers make 5 values, at depth 2.
bool WithinJsonLimits(std::string_view json, const JsonLimits& limits) {
    std::size_t values = 0;
    int depth = 0;
    const char* p = json.data();
    const char* const end = p + json.size();
    auto delimiter = [](char c) {
        return c == ',' || c == ':' || c == ']' || c == '}' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            // To the quote that closes it: one after an even run of backslashes.
            const char* q = p + 1;
            for (;;) {
                q = static_cast<const char*>(std::memchr(q, '"', static_cast<std::size_t>(end - q)));
                // No closing quote is left, so the string never ends and the text is refused.
                if (!q) return false;
                const char* b = q;
                while (b > p + 1 && b[-1] == '\\') --b;
                // b has walked back over the backslashes before the quote. In "a\"" the first
                // inner quote follows one backslash, an odd run, so it is escaped and the search
                // goes on; the last quote follows none and closes the string.
                if ((q - b) % 2 == 0) break;
                ++q;
            }
            p = q + 1;
            ++values;
        } else if (c == '{' || c == '[') {
            ++p;
            ++values;
            if (++depth > limits.maxDepth) return false;
        } else if (c == '}' || c == ']') {
            ++p;
            --depth;
        } else if (delimiter(c)) {
            ++p;
        } else {  // a number or a literal
            while (p < end && !delimiter(*p)) ++p;
            // The whole run up to the next delimiter is one value, so -1.5e3 counts once, as true
            // does.
            ++values;
        }
        // Tested after every token, so an oversized text is given up at the limit and not read to
        // its end.
        if (values > limits.maxValues) return false;
    }
    return true;
}

}  // namespace devserver
