#pragma once
// Records with JSON members, without the JSON library (codec/Json.h writes and reads them):
//
//   struct AssetInfo {
//       eAssetType assetType = eAssetType::Jewel;
//       std::int64_t amount = 1;
//       CODEC_RECORD(AssetInfo, assetType, amount)
//   };
//   struct MailAsset : AssetInfo {
//       int day = 0;
//       CODEC_RECORD_DERIVED(MailAsset, AssetInfo, day)   // base members first, then these
//   };
//
// A type with a mapping of its own declares it next to the type with codec::Json, declared here.
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <type_traits>

namespace codec {
using Json = nlohmann::ordered_json;
}  // namespace codec

// Member lists of up to 342 names (each CODEC_EXPAND level rescans four times).
#define CODEC_PARENS_ ()
#define CODEC_EXPAND_(...) CODEC_EXPAND4_(CODEC_EXPAND4_(CODEC_EXPAND4_(CODEC_EXPAND4_(__VA_ARGS__))))
#define CODEC_EXPAND4_(...) CODEC_EXPAND3_(CODEC_EXPAND3_(CODEC_EXPAND3_(CODEC_EXPAND3_(__VA_ARGS__))))
#define CODEC_EXPAND3_(...) CODEC_EXPAND2_(CODEC_EXPAND2_(CODEC_EXPAND2_(CODEC_EXPAND2_(__VA_ARGS__))))
#define CODEC_EXPAND2_(...) CODEC_EXPAND1_(CODEC_EXPAND1_(CODEC_EXPAND1_(CODEC_EXPAND1_(__VA_ARGS__))))
#define CODEC_EXPAND1_(...) __VA_ARGS__
#define CODEC_FOR_EACH_(macro, ...) __VA_OPT__(CODEC_EXPAND_(CODEC_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define CODEC_FOR_EACH_STEP_(macro, a1, ...) macro(a1) __VA_OPT__(CODEC_FOR_EACH_AGAIN_ CODEC_PARENS_(macro, __VA_ARGS__))
#define CODEC_FOR_EACH_AGAIN_() CODEC_FOR_EACH_STEP_

#define CODEC_VISIT_MEMBER_(m) visit(std::string_view(#m, sizeof(#m) - 1), self.m) &&

// Inside struct Type: its JSON members, in this order.
#define CODEC_RECORD(Type, ...)                                                                    \
    template <class CodecSelf_, class CodecVisitor_>                                               \
    static bool codecVisitMembers(CodecSelf_& self, CodecVisitor_& visit) {                        \
        static_assert(std::is_base_of_v<Type, std::remove_const_t<CodecSelf_>>, "CODEC_RECORD names another type"); \
        (void)self;                                                                                \
        (void)visit;                                                                               \
        return CODEC_FOR_EACH_(CODEC_VISIT_MEMBER_, __VA_ARGS__) true;                             \
    }

// Inside struct Type deriving from Base (itself a record): Base's members first, then these.
#define CODEC_RECORD_DERIVED(Type, Base, ...)                                                      \
    template <class CodecSelf_, class CodecVisitor_>                                               \
    static bool codecVisitMembers(CodecSelf_& self, CodecVisitor_& visit) {                        \
        static_assert(std::is_base_of_v<Base, Type>, "CODEC_RECORD_DERIVED: Type must derive from Base"); \
        static_assert(std::is_base_of_v<Type, std::remove_const_t<CodecSelf_>>, "CODEC_RECORD_DERIVED names another type"); \
        return Base::codecVisitMembers(self, visit) && CODEC_FOR_EACH_(CODEC_VISIT_MEMBER_, __VA_ARGS__) true; \
    }
