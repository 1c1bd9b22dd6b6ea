#pragma once
// Enumerations with a name table, without the JSON library (codec/Json.h maps them to JSON):
//
//   #define E_RESULT(X) X(OK, 0) X(NotFound, 1) X(ERROR, 2)
//   CODEC_ENUM(eResult, int, E_RESULT)         // enum class eResult : int { OK = 0, ... } and its name table
//
//   codec::EnumName(eResult::NotFound)          // "NotFound"; "" for a value without a member
//   codec::EnumParse("ERROR", r)                // exact member name; false (r unchanged) otherwise
//   codec::EnumValues<eResult>()                // the members in declaration order
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

namespace codec {

namespace detail {

// What a name table holds, whatever the enumeration: compiled once (Json.cpp), not once per enumeration in
// every file that includes one.
class EnumNames {
public:
    struct Entry {
        std::string_view name;
        std::uint64_t key;  // the value as an unsigned number; signed values wrap
    };

    EnumNames(std::initializer_list<Entry> entries, bool isSigned);

    std::string_view Name(std::uint64_t key) const;
    bool Parse(std::string_view name, std::uint64_t& key) const;
    const std::vector<std::uint64_t>& Keys() const { return keys_; }  // declaration order

private:
    bool Less(std::uint64_t a, std::uint64_t b) const {
        return isSigned_ ? static_cast<std::int64_t>(a) < static_cast<std::int64_t>(b) : a < b;
    }

    bool isSigned_;
    std::vector<std::uint64_t> keys_;
    std::vector<Entry> byName_;
    std::vector<Entry> byValue_;
    std::vector<std::string_view> dense_;
    std::uint64_t min_ = 0;
};

}  // namespace detail

// The one name table of an enumeration, built once on first use.
template <class E>
class EnumTable {
public:
    using Underlying = std::underlying_type_t<E>;
    using Entry = detail::EnumNames::Entry;

    explicit EnumTable(std::initializer_list<Entry> entries) : names_(entries, std::is_signed_v<Underlying>) {}

    static std::uint64_t Key(E v) { return static_cast<std::uint64_t>(static_cast<Underlying>(v)); }

    std::string_view Name(E v) const { return names_.Name(Key(v)); }

    bool Parse(std::string_view name, E& out) const {
        std::uint64_t key = 0;
        if (!names_.Parse(name, key)) return false;
        out = static_cast<E>(static_cast<Underlying>(key));
        return true;
    }

    // Declaration order.
    std::vector<E> Values() const {
        std::vector<E> values;
        values.reserve(names_.Keys().size());
        for (std::uint64_t key : names_.Keys()) values.push_back(static_cast<E>(static_cast<Underlying>(key)));
        return values;
    }
    std::size_t Count() const { return names_.Keys().size(); }

private:
    detail::EnumNames names_;
};

// An enumeration declared with CODEC_ENUM (its table is found by ADL).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { codecEnumTable(e) } -> std::same_as<const EnumTable<E>&>;
};

template <NamedEnum E>
const EnumTable<E>& EnumTableOf() {
    return codecEnumTable(E{});
}
// The member name of a value, "" when the value has no member.
template <NamedEnum E>
std::string_view EnumName(E v) {
    return EnumTableOf<E>().Name(v);
}
// Exact, case-sensitive member name; false (v unchanged) when there is no such member.
template <NamedEnum E>
bool EnumParse(std::string_view text, E& v) {
    return EnumTableOf<E>().Parse(text, v);
}
template <NamedEnum E>
std::size_t EnumCount() {
    return EnumTableOf<E>().Count();
}
template <NamedEnum E>
std::vector<E> EnumValues() {
    return EnumTableOf<E>().Values();
}

}  // namespace codec

#define CODEC_ENUM_MEMBER_(Name, Value) Name = Value,
#define CODEC_ENUM_ENTRY_(Name, Value) {#Name, ::codec::EnumTable<CodecEnumSelf_>::Key(CodecEnumSelf_::Name)},
#define CODEC_ENUM_TABLE_BODY_(Type, LIST)                                                              \
    using CodecEnumSelf_ = Type;                                                                        \
    static const ::codec::EnumTable<Type> table(std::initializer_list<::codec::EnumTable<Type>::Entry>{ \
        LIST(CODEC_ENUM_ENTRY_)});                                                                      \
    return table;

// enum class Type : Underlying with the members of LIST (an X-macro of X(Name, value)) and its name table.
#define CODEC_ENUM(Type, Underlying, LIST)                           \
    enum class Type : Underlying { LIST(CODEC_ENUM_MEMBER_) };       \
    [[maybe_unused]] inline const ::codec::EnumTable<Type>& codecEnumTable(Type) { \
        CODEC_ENUM_TABLE_BODY_(Type, LIST)                           \
    }

// The same for an enumeration declared inside a class.
#define CODEC_ENUM_IN_CLASS(Type, Underlying, LIST)                  \
    enum class Type : Underlying { LIST(CODEC_ENUM_MEMBER_) };       \
    friend const ::codec::EnumTable<Type>& codecEnumTable(Type) {    \
        CODEC_ENUM_TABLE_BODY_(Type, LIST)                           \
    }
