#pragma once
// A value's JSON text kept with the packed bytes of the value it was written from: writing an equal value
// again costs packing it and one comparison instead of spelling the text (member names, enumeration names,
// digits). For the lists a save writes whole each time while few of their entries change.
//
//   thread_local std::vector<codec::KeptJsonText> kept;   // one per list entry
//   kept[i].Append(out, entry);                             // the bytes AppendJsonText(out, entry) writes
#include <cstdint>
#include <string>

#include "codec/Json.h"

namespace codec {

namespace detail {

template <class T>
void PackValue(std::string& out, const T& v);

template <class T>
void PackScalar(std::string& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

inline void PackSize(std::string& out, std::size_t n) { PackScalar<std::uint64_t>(out, n); }

struct RecordPacker {
    std::string& out;
    template <class M>
    bool operator()(std::string_view, const M& m) {
        PackValue(out, m);
        return true;
    }
};

// Every scalar at its full width (floats by their bits), every text, list and map with its length first,
// every optional and pointer with a presence byte: two values of one type pack alike only when they are
// alike, so their texts are the same. A type with a mapping of its own goes in as its text.
template <class T>
void PackValue(std::string& out, const T& v) {
    if constexpr (CustomWrite<T> || std::is_same_v<T, Json>) {
        std::string text;
        Append(text, v);
        PackSize(out, text.size());
        out += text;
    } else if constexpr (std::is_same_v<T, bool>) {
        out += v ? '\1' : '\0';
    } else if constexpr (std::is_enum_v<T>) {
        PackScalar(out, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        PackScalar(out, v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        PackSize(out, v.size());
        out += v;
    } else if constexpr (Record<T>) {
        RecordPacker packer{out};
        T::codecVisitMembers(v, packer);
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        PackSize(out, v.size());
        if constexpr ((std::is_arithmetic_v<E> || std::is_enum_v<E>) && !std::is_same_v<E, bool>)
            out.append(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(E));  // scalars without gaps
        else
            for (const auto& e : v) PackValue(out, static_cast<const E&>(e));
    } else if constexpr (IsMap<T>::value) {
        PackSize(out, v.size());
        for (const auto& [key, value] : v) {
            PackValue(out, key);
            PackValue(out, value);
        }
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        out += v ? '\1' : '\0';
        if (v) PackValue(out, *v);
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this type: add CODEC_RECORD or codecWrite/codecRead");
    }
}

}  // namespace detail

// One value's text, kept for the next write of an equal value.
class KeptJsonText {
public:
    template <class T>
    void Append(std::string& out, const T& value) {
        scratch_.clear();
        detail::PackValue(scratch_, value);
        if (!held_ || scratch_ != packed_) {
            text_.clear();
            detail::Append(text_, value);
            packed_.swap(scratch_);
            held_ = true;
        }
        out += text_;
    }

private:
    bool held_ = false;
    std::string packed_;
    std::string scratch_;
    std::string text_;
};

}  // namespace codec
