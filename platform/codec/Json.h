#pragma once
// JSON mapping of records and enumerations (declared with codec/Record.h and codec/Enum.h, which a header
// that only declares them includes instead), on nlohmann::ordered_json.
//
//   #define E_RESULT(X) X(OK, 0) X(NotFound, 1) X(ERROR, 2)
//   CODEC_ENUM(eResult, int, E_RESULT)         // enum class eResult : int { OK = 0, ... } and its name table
//
//   struct AssetInfo {
//       eAssetType assetType = eAssetType::Jewel;
//       std::int64_t amount = 1;
//       std::optional<std::string> note;       // written as null while empty
//       CODEC_RECORD(AssetInfo, assetType, amount, note)
//   };
//   struct MailAsset : AssetInfo {
//       int day = 0;
//       CODEC_RECORD_DERIVED(MailAsset, AssetInfo, day)   // base members first, then these
//   };
//
//   std::string text = codec::ToJsonText(asset);   // {"assetType":"Jewel","amount":1,"note":null}
//   AssetInfo back; std::string error;
//   if (!codec::FromJsonText(text, back, &error)) ...   // error: "amount: expected an integer, got the text \"x\""
//
// Member types: bool, integers, float, double, std::string, CODEC_ENUM enums, records, std::vector,
// std::map (text, integer or enum keys), std::optional, std::shared_ptr, std::unique_ptr, codec::Json.
// Writing: members in declaration order; enums as member names (a value without a member as its number);
// 64-bit integers that a double cannot hold exactly as digit strings; floats with the shortest text that
// reads back as the same float; optional and smart pointers as null when empty.
// Reading: missing members keep their values, unknown members are ignored, null keeps the value of a plain
// member and empties an optional or pointer; integers take numbers or digit strings, enums names or numbers;
// a wrong type or an out-of-range value fails with the member's path. A record read fails as a whole: the
// target is left as it was when it can be copied.
// A type that needs its own mapping declares, next to the type (found by ADL, takes precedence):
//   void codecWrite(codec::Json& out, const T& value);
//   bool codecRead(const codec::Json& in, T& value, std::string& error);
// A derived struct without a member list of its own maps as its base.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "codec/Enum.h"
#include "codec/Record.h"

namespace codec {

// ---- Text ---------------------------------------------------------------------------------------------

// Compact text: no spaces, non-ASCII UTF-8 as is (invalid bytes become U+FFFD), shortest round-trip numbers.
std::string DumpJson(const Json& json);
// Parses a JSON text; never throws. False with a reason in *error (out unchanged), also for documents
// nested deeper than 512 levels.
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr);

// "[i]": the path step of a list element in read errors.
inline std::string IndexText(std::size_t i) {
    std::string text = "[";
    text += std::to_string(i);
    text += ']';
    return text;
}

// ---- Mapping internals --------------------------------------------------------------------------------

namespace detail {

// Where a read failed: the message of the innermost value and the path back up (innermost first).
struct ReadContext {
    std::string message;
    std::vector<std::string> path;

    bool Fail(std::string what) {
        message = std::move(what);
        return false;
    }
    std::string Describe() const;  // "assetList[2].amount: expected an integer, got a string"
};

const char* TypeName(const Json& j);
bool Mismatch(ReadContext& ctx, const char* expected, const Json& j);
bool OutOfRange(ReadContext& ctx, const Json& j, int bits, bool isSigned);
double FloatAsDouble(float f);  // the double of the float's shortest text
bool IsDigitText(std::string_view s);  // an optional '-' and one or more decimal digits
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class T, class C, class A>
struct IsMap<std::map<K, T, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

struct MemberCounter {
    std::size_t count = 0;
    template <class M>
    bool operator()(std::string_view, const M&) {
        ++count;
        return true;
    }
};

template <class T>
concept CustomWrite = requires(Json& j, const T& v) { codecWrite(j, v); };
template <class T>
concept CustomRead = requires(const Json& j, T& v, std::string& e) {
    { codecRead(j, v, e) } -> std::convertible_to<bool>;
};
template <class T>
concept Record = requires(T& t, MemberCounter& c) { std::remove_cv_t<T>::codecVisitMembers(t, c); };

template <class T>
bool ExactInDouble(T v) {
    if constexpr (sizeof(T) < 8) {
        return true;
    } else if constexpr (std::is_signed_v<T>) {
        double d = static_cast<double>(v);
        return d < 9223372036854775808.0 && static_cast<std::int64_t>(d) == static_cast<std::int64_t>(v);
    } else {
        double d = static_cast<double>(v);
        return d < 18446744073709551616.0 && static_cast<std::uint64_t>(d) == static_cast<std::uint64_t>(v);
    }
}

template <class T>
void WriteInteger(Json& j, T v) {
    if (!ExactInDouble(v)) {
        j = std::to_string(v);
    } else if constexpr (std::is_signed_v<T>) {
        j = static_cast<std::int64_t>(v);
    } else {
        j = static_cast<std::uint64_t>(v);
    }
}

template <class K>
std::string MapKey(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string>) {
        return std::string(key);
    } else if constexpr (NamedEnum<K>) {
        std::string_view name = EnumName(key);
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<K>>(key)) : std::string(name);
    } else {
        static_assert(std::is_integral_v<K> && !std::is_same_v<K, bool>, "map keys are texts, integers or enums");
        return std::to_string(key);
    }
}

template <class T>
void Write(Json& j, const T& v);

struct RecordWriter {
    Json::object_t::Container& members;
    template <class M>
    bool operator()(std::string_view name, const M& m) {
        members.emplace_back(std::string(name), Json());
        Write(members.back().second, m);
        return true;
    }
};

template <class T>
void Write(Json& j, const T& v) {
    if constexpr (CustomWrite<T>) {
        codecWrite(j, v);
    } else if constexpr (std::is_same_v<T, Json>) {
        j = v;
    } else if constexpr (std::is_same_v<T, bool>) {
        j = v;
    } else if constexpr (NamedEnum<T>) {
        std::string_view name = EnumName(v);
        if (name.empty())
            WriteInteger(j, static_cast<std::underlying_type_t<T>>(v));
        else
            j = std::string(name);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "declare the enumeration with CODEC_ENUM");
    } else if constexpr (std::is_integral_v<T>) {
        WriteInteger(j, v);
    } else if constexpr (std::is_same_v<T, float>) {
        j = FloatAsDouble(v);
    } else if constexpr (std::is_same_v<T, double>) {
        j = v;
    } else if constexpr (std::is_same_v<T, std::string>) {
        j = v;
    } else if constexpr (Record<T>) {
        j = Json::object();
        auto& members = static_cast<Json::object_t::Container&>(j.template get_ref<Json::object_t&>());
        MemberCounter counter;
        T::codecVisitMembers(v, counter);
        members.reserve(counter.count);
        RecordWriter writer{members};
        T::codecVisitMembers(v, writer);
    } else if constexpr (IsVector<T>::value) {
        j = Json::array();
        auto& items = j.template get_ref<Json::array_t&>();
        items.reserve(v.size());
        for (const auto& e : v) {
            items.emplace_back();
            Write(items.back(), static_cast<const typename T::value_type&>(e));
        }
    } else if constexpr (IsMap<T>::value) {
        j = Json::object();
        auto& members = static_cast<Json::object_t::Container&>(j.template get_ref<Json::object_t&>());
        members.reserve(v.size());
        for (const auto& [key, value] : v) {
            members.emplace_back(MapKey(key), Json());
            Write(members.back().second, value);
        }
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        if (v)
            Write(j, *v);
        else
            j = nullptr;
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this type: add CODEC_RECORD or codecWrite/codecRead");
    }
}

// ---- Text writer: the text DumpJson(ToJson(v)) gives, written straight out without the tree ----------

void AppendText(std::string& out, std::string_view text);  // a JSON string, escaped
void AppendNumber(std::string& out, double d);
void AppendTree(std::string& out, const Json& j);

template <class T>
void AppendDigits(std::string& out, T v) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

template <class T>
void AppendInteger(std::string& out, T v) {
    if (ExactInDouble(v)) {
        AppendDigits(out, v);
    } else {  // as WriteInteger's digit string
        out += '"';
        AppendDigits(out, v);
        out += '"';
    }
}

template <class T>
void Append(std::string& out, const T& v);

struct RecordAppender {
    std::string& out;
    bool first = true;
    template <class M>
    bool operator()(std::string_view name, const M& m) {
        if (!first) out += ',';
        first = false;
        out += '"';  // a member's name is its identifier: nothing in it to escape
        out += name;
        out += "\":";
        Append(out, m);
        return true;
    }
};

// Each branch writes what the same branch of Write puts in the tree, as DumpJson spells it.
template <class T>
void Append(std::string& out, const T& v) {
    if constexpr (CustomWrite<T>) {
        Json j;
        codecWrite(j, v);
        AppendTree(out, j);
    } else if constexpr (std::is_same_v<T, Json>) {
        AppendTree(out, v);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += v ? "true" : "false";
    } else if constexpr (NamedEnum<T>) {
        std::string_view name = EnumName(v);
        if (name.empty())
            AppendInteger(out, static_cast<std::underlying_type_t<T>>(v));
        else
            AppendText(out, name);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "declare the enumeration with CODEC_ENUM");
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(out, v);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendNumber(out, FloatAsDouble(v));
    } else if constexpr (std::is_same_v<T, double>) {
        AppendNumber(out, v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendText(out, v);
    } else if constexpr (Record<T>) {
        out += '{';
        RecordAppender appender{out};
        T::codecVisitMembers(v, appender);
        out += '}';
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& e : v) {
            if (!first) out += ',';
            first = false;
            Append(out, static_cast<const typename T::value_type&>(e));
        }
        out += ']';
    } else if constexpr (IsMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : v) {
            if (!first) out += ',';
            first = false;
            AppendText(out, MapKey(key));
            out += ':';
            Append(out, value);
        }
        out += '}';
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        if (v)
            Append(out, *v);
        else
            out += "null";
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this type: add CODEC_RECORD or codecWrite/codecRead");
    }
}

template <class T>
bool ParseDigits(std::string_view s, T& out) {
    if (s.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

template <class T>
bool ReadInteger(const Json& j, T& v, ReadContext& ctx) {
    constexpr int bits = static_cast<int>(sizeof(T) * 8);
    switch (j.type()) {
        case Json::value_t::null:
            return true;
        case Json::value_t::number_integer: {
            std::int64_t x = j.template get<std::int64_t>();
            if (!std::in_range<T>(x)) return OutOfRange(ctx, j, bits, std::is_signed_v<T>);
            v = static_cast<T>(x);
            return true;
        }
        case Json::value_t::number_unsigned: {
            std::uint64_t x = j.template get<std::uint64_t>();
            if (!std::in_range<T>(x)) return OutOfRange(ctx, j, bits, std::is_signed_v<T>);
            v = static_cast<T>(x);
            return true;
        }
        case Json::value_t::number_float: {
            double d = j.template get<double>();
            if (!std::isfinite(d) || std::trunc(d) != d) return ctx.Fail("expected an integer, got " + DumpJson(j));
            if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
                std::int64_t x = static_cast<std::int64_t>(d);
                if (!std::in_range<T>(x)) return OutOfRange(ctx, j, bits, std::is_signed_v<T>);
                v = static_cast<T>(x);
                return true;
            }
            if (d >= 0 && d < 18446744073709551616.0) {
                std::uint64_t x = static_cast<std::uint64_t>(d);
                if (!std::in_range<T>(x)) return OutOfRange(ctx, j, bits, std::is_signed_v<T>);
                v = static_cast<T>(x);
                return true;
            }
            return OutOfRange(ctx, j, bits, std::is_signed_v<T>);
        }
        case Json::value_t::string: {
            const std::string& s = j.template get_ref<const std::string&>();
            if (ParseDigits(s, v)) return true;
            if (IsDigitText(s)) return OutOfRange(ctx, j, bits, std::is_signed_v<T>);
            return ctx.Fail("expected an integer, got the text " + DumpJson(j));
        }
        default:
            return Mismatch(ctx, "an integer", j);
    }
}

template <class T>
bool Read(const Json& j, T& v, ReadContext& ctx);

struct RecordReader {
    const Json::object_t::Container& members;
    ReadContext& ctx;
    std::size_t cursor = 0;  // members usually come in declaration order

    const Json* Find(std::string_view name) {
        const std::size_t n = members.size();
        for (std::size_t k = 0; k < n; ++k) {
            std::size_t i = cursor + k < n ? cursor + k : cursor + k - n;
            if (members[i].first == name) {
                cursor = i + 1;
                return &members[i].second;
            }
        }
        return nullptr;
    }
    template <class M>
    bool operator()(std::string_view name, M& m) {
        const Json* found = Find(name);
        if (!found) return true;
        if (Read(*found, m, ctx)) return true;
        ctx.path.emplace_back(name);
        return false;
    }
};

template <class K>
bool ReadMapKey(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (NamedEnum<K>) {
        if (EnumParse(text, key)) return true;
        std::underlying_type_t<K> raw;
        if (!ParseDigits(text, raw)) return false;
        key = static_cast<K>(raw);
        return true;
    } else {
        return ParseDigits(text, key);
    }
}

template <class T>
bool Read(const Json& j, T& v, ReadContext& ctx) {
    if constexpr (CustomRead<T>) {
        std::string error;
        if (codecRead(j, v, error)) return true;
        return ctx.Fail(error.empty() ? std::string("invalid value ") + DumpJson(j) : error);
    } else if constexpr (std::is_same_v<T, Json>) {
        v = j;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_null()) return true;
        if (!j.is_boolean()) return Mismatch(ctx, "true or false", j);
        v = j.template get<bool>();
        return true;
    } else if constexpr (NamedEnum<T>) {
        using U = std::underlying_type_t<T>;
        if (j.is_string()) {
            const std::string& s = j.template get_ref<const std::string&>();
            if (EnumParse(s, v)) return true;
            U raw;
            if (ParseDigits(s, raw)) {  // an unnamed value written as digits
                v = static_cast<T>(raw);
                return true;
            }
            return ctx.Fail("unknown member name " + DumpJson(j));
        }
        if (!j.is_null() && !j.is_number()) return Mismatch(ctx, "a member name", j);
        U raw = static_cast<U>(v);
        if (!ReadInteger(j, raw, ctx)) return false;
        v = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "declare the enumeration with CODEC_ENUM");
        return false;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, v, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_null()) return true;
        if (!j.is_number()) return Mismatch(ctx, "a number", j);
        double d = j.template get<double>();
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
                return ctx.Fail("number " + DumpJson(j) + " is out of range for a float");
        }
        v = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) return true;
        if (!j.is_string()) return Mismatch(ctx, "a string", j);
        v = j.template get_ref<const std::string&>();
        return true;
    } else if constexpr (Record<T>) {
        if (j.is_null()) return true;
        if (!j.is_object()) return Mismatch(ctx, "an object", j);
        RecordReader reader{static_cast<const Json::object_t::Container&>(j.template get_ref<const Json::object_t&>()), ctx};
        return T::codecVisitMembers(v, reader);
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) return true;
        if (!j.is_array()) return Mismatch(ctx, "an array", j);
        const auto& items = j.template get_ref<const Json::array_t&>();
        T result;
        result.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            typename T::value_type e{};
            if (!Read(items[i], e, ctx)) {
                ctx.path.push_back(IndexText(i));
                return false;
            }
            result.push_back(std::move(e));
        }
        v = std::move(result);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (j.is_null()) return true;
        if (!j.is_object()) return Mismatch(ctx, "an object", j);
        T result;
        for (const auto& [text, value] : j.template get_ref<const Json::object_t&>()) {
            typename T::key_type key{};
            if (!ReadMapKey(text, key)) {
                ctx.path.push_back("[" + DumpJson(Json(text)) + "]");
                return ctx.Fail("invalid key");
            }
            typename T::mapped_type e{};
            if (!Read(value, e, ctx)) {
                ctx.path.push_back("[" + DumpJson(Json(text)) + "]");
                return false;
            }
            result.insert_or_assign(std::move(key), std::move(e));
        }
        v = std::move(result);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        typename T::value_type e{};
        if (!Read(j, e, ctx)) return false;
        v = std::move(e);
        return true;
    } else if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        auto e = std::make_unique<typename T::element_type>();
        if (!Read(j, *e, ctx)) return false;
        v = std::move(e);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this type: add CODEC_RECORD or codecWrite/codecRead");
        return false;
    }
}

// ---- Text reader: the value Read gives from ParseJson's tree, read straight from the text ------------
// It takes only texts it reads exactly as the tree would and says false on anything else (a parse error,
// a value that would not read, a repeated member, a kind it leaves to the tree); the caller then reads
// through the tree, which gives the same value or the same error.

inline constexpr int kMaxNesting = 512;  // ParseJson's limit

struct TextCursor {
    const char* p;
    const char* end;
    int depth = 0;
    std::string scratch;  // a text with escapes, decoded

    char Peek() const { return p != end ? *p : '\0'; }
    void SkipSpace() {
        while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    }
    bool Take(char ch) {
        if (p == end || *p != ch) return false;
        ++p;
        SkipSpace();
        return true;
    }
    bool Open(char ch) { return ++depth <= kMaxNesting && Take(ch); }
    // A bracketed run open … close of items split by commas, each taken by item(); nesting counted.
    template <class Item>
    bool TakeItems(char open, char close, Item&& item) {
        if (!Open(open)) return false;
        if (!Take(close)) {
            for (;;) {
                if (!item()) return false;
                SkipSpace();
                if (Take(',')) continue;
                if (Take(close)) break;
                return false;
            }
        }
        --depth;
        return true;
    }
};

// A number as the tree's parser classes it: an integer without sign, a negative integer, or a double
// (with a fraction or exponent, or an integer past 64 bits).
struct NumberToken {
    enum Kind { Unsigned, Negative, Double } kind = Unsigned;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double d = 0;
};

// At a quote: the decoded text, viewed in place when it has no escape (else in c.scratch, valid until the
// next text).
bool TakeText(TextCursor& c, std::string_view& text);
bool TakeNumber(TextCursor& c, NumberToken& n);
bool TakeLiteral(TextCursor& c, std::string_view word);
bool SkipValue(TextCursor& c);  // checks it as the parser would, keeps nothing
bool TakeSubtree(TextCursor& c, Json& out);  // the value's own tree
// At an object's member: its name (as TakeText gives it) and the colon after it.
inline bool TakeName(TextCursor& c, std::string_view& name) {
    if (c.Peek() != '"' || !TakeText(c, name)) return false;
    c.SkipSpace();
    return c.Take(':');
}

inline bool IsNumberStart(char ch) { return ch == '-' || (ch >= '0' && ch <= '9'); }

template <class T>
bool TakeInteger(TextCursor& c, T& v) {
    const char ch = c.Peek();
    if (ch == 'n') return TakeLiteral(c, "null");
    if (ch == '"') {
        std::string_view s;
        return TakeText(c, s) && ParseDigits(s, v);
    }
    NumberToken n;
    if (!IsNumberStart(ch) || !TakeNumber(c, n)) return false;
    if (n.kind == NumberToken::Unsigned && std::in_range<T>(n.u)) {
        v = static_cast<T>(n.u);
        return true;
    }
    if (n.kind == NumberToken::Negative && std::in_range<T>(n.i)) {
        v = static_cast<T>(n.i);
        return true;
    }
    return false;  // a double or out of range: the tree's rules and messages
}

template <class T>
bool ReadText(TextCursor& c, T& v);

inline constexpr std::size_t kMaxRecordMembers = 384;  // the bits of RecordTextReader::seen

struct RecordTextReader {
    TextCursor& c;
    std::string_view key;
    std::uint64_t* seen;
    std::size_t from = 0;
    std::size_t index = 0;
    std::size_t found = static_cast<std::size_t>(-1);
    bool ok = false;

    template <class M>
    bool operator()(std::string_view name, M& m) {
        const std::size_t i = index++;
        if (i < from || name != key) return true;
        found = i;
        if (i >= kMaxRecordMembers) return false;  // not ok: the tree reads so long a record
        std::uint64_t& word = seen[i / 64];
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        ok = (word & bit) == 0 && ReadText(c, m);  // a repeated member: the tree keeps the last alone
        word |= bit;
        return false;
    }
};

template <class T>
bool ReadText(TextCursor& c, T& v) {
    const char ch = c.Peek();
    if constexpr (CustomRead<T> || std::is_same_v<T, Json>) {
        if constexpr (std::is_same_v<T, Json> && !CustomRead<T>) {
            return TakeSubtree(c, v);
        } else {
            Json j;
            std::string error;
            return TakeSubtree(c, j) && codecRead(j, v, error);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (ch == 'n') return TakeLiteral(c, "null");
        if (ch == 't' && TakeLiteral(c, "true")) return v = true, true;
        if (ch == 'f' && TakeLiteral(c, "false")) return v = false, true;
        return false;
    } else if constexpr (NamedEnum<T>) {
        using U = std::underlying_type_t<T>;
        if (ch == '"') {
            std::string_view s;
            if (!TakeText(c, s)) return false;
            if (EnumParse(s, v)) return true;
            U raw;
            if (!ParseDigits(s, raw)) return false;
            v = static_cast<T>(raw);
            return true;
        }
        U raw = static_cast<U>(v);
        if (!TakeInteger(c, raw)) return false;
        v = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "declare the enumeration with CODEC_ENUM");
        return false;
    } else if constexpr (std::is_integral_v<T>) {
        return TakeInteger(c, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (ch == 'n') return TakeLiteral(c, "null");
        NumberToken n;
        if (!IsNumberStart(ch) || !TakeNumber(c, n)) return false;
        const double d = n.kind == NumberToken::Unsigned   ? static_cast<double>(n.u)
                         : n.kind == NumberToken::Negative ? static_cast<double>(n.i)
                                                           : n.d;
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
        }
        v = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (ch == 'n') return TakeLiteral(c, "null");
        std::string_view s;
        if (ch != '"' || !TakeText(c, s)) return false;
        v.assign(s);
        return true;
    } else if constexpr (Record<T>) {
        if (ch == 'n') return TakeLiteral(c, "null");
        std::uint64_t seen[kMaxRecordMembers / 64] = {};
        std::size_t cursor = 0;  // members usually come in declaration order
        return c.TakeItems('{', '}', [&] {
            std::string_view key;
            if (!TakeName(c, key)) return false;
            RecordTextReader reader{c, key, seen, cursor};
            T::codecVisitMembers(v, reader);
            if (reader.found == static_cast<std::size_t>(-1) && cursor != 0) {
                reader.from = reader.index = 0;
                T::codecVisitMembers(v, reader);
            }
            if (reader.found == static_cast<std::size_t>(-1)) return SkipValue(c);
            cursor = reader.found + 1;
            return reader.ok;
        });
    } else if constexpr (IsVector<T>::value) {
        if (ch == 'n') return TakeLiteral(c, "null");
        T result;
        if (!c.TakeItems('[', ']', [&] {
                typename T::value_type e{};
                if (!ReadText(c, e)) return false;
                result.push_back(std::move(e));
                return true;
            }))
            return false;
        v = std::move(result);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (ch == 'n') return TakeLiteral(c, "null");
        T result;
        if (!c.TakeItems('{', '}', [&] {
                std::string_view text;
                if (!TakeName(c, text)) return false;
                typename T::key_type key{};
                if (!ReadMapKey(std::string(text), key)) return false;
                typename T::mapped_type e{};
                if (!ReadText(c, e)) return false;
                // Two texts of one key: the tree's order of them decides.
                return result.try_emplace(std::move(key), std::move(e)).second;
            }))
            return false;
        v = std::move(result);
        return true;
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        if (ch == 'n') {
            if (!TakeLiteral(c, "null")) return false;
            v.reset();
            return true;
        }
        if constexpr (IsOptional<T>::value) {
            typename T::value_type e{};
            if (!ReadText(c, e)) return false;
            v = std::move(e);
        } else {
            auto e = std::make_unique<typename T::element_type>();
            if (!ReadText(c, *e)) return false;
            v = std::move(e);
        }
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this type: add CODEC_RECORD or codecWrite/codecRead");
        return false;
    }
}

// The whole text as one value into `value` (left part-read when false).
template <class T>
bool ReadWholeText(std::string_view text, T& value) {
    TextCursor c{text.data(), text.data() + text.size(), 0, {}};
    // A byte-order mark has the parser's own rule.
    if (c.p != c.end && static_cast<unsigned char>(*c.p) == 0xEF) return false;
    c.SkipSpace();
    if (!ReadText(c, value)) return false;
    c.SkipSpace();
    return c.p == c.end;
}

}  // namespace detail

// ---- Mapping ------------------------------------------------------------------------------------------

template <class T>
Json ToJson(const T& value) {
    Json j;
    detail::Write(j, value);
    return j;
}

// The compact text of ToJson(value), written without building the tree.
template <class T>
std::string ToJsonText(const T& value) {
    std::string out;
    detail::Append(out, value);
    return out;
}

// ToJsonText(value) added to the end of `out`.
template <class T>
void AppendJsonText(std::string& out, const T& value) {
    detail::Append(out, value);
}

// False with the failing member's path in *error; value is left as it was when T can be copied.
template <class T>
bool FromJson(const Json& json, T& value, std::string* error = nullptr) {
    detail::ReadContext ctx;
    bool ok;
    try {
        if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
            T copy(value);
            ok = detail::Read(json, copy, ctx);
            if (ok) value = std::move(copy);
        } else {
            ok = detail::Read(json, value, ctx);
        }
    } catch (const std::exception& e) {
        ok = ctx.Fail(e.what());
    }
    if (!ok && error) *error = ctx.Describe();
    return ok;
}

// Only the straight read of FromJsonText: true where the text reads as the tree would, with `value` set;
// false (value as it was) where only the tree can say, errors included.
template <class T>
bool ReadJsonTextStraight(std::string_view text, T& value) {
    if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
        try {
            T copy(value);
            if (detail::ReadWholeText(text, copy)) {
                value = std::move(copy);
                return true;
            }
        } catch (const std::exception&) {
        }
    }
    return false;
}

template <class T>
bool FromJsonText(std::string_view text, T& value, std::string* error = nullptr) {
    // Straight from the text where it reads as the tree would; the tree for the rest and for every error.
    if (ReadJsonTextStraight(text, value)) return true;
    Json json;
    if (!ParseJson(text, json, error)) return false;
    return FromJson(json, value, error);
}

}  // namespace codec
