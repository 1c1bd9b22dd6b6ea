#include "PackedPeek.h"

#include <zlib.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>

#include "BoundedJson.h"
#include "codec/Base64.h"
#include "codec/Gzip.h"
#include "core/ExtensionMethods.h"

namespace devserver {

namespace {

// The gzip stream of a packed value, inflated a piece at a time as the parse asks for bytes. Fails (and
// ends) when the stream is corrupt, does not hold exactly its declared length, or one value runs past
// kPeekValueBytes (the parse marks where each value ends).
class InflateSource {
public:
    InflateSource(std::string_view gz, size_t declared) : gz_(gz), declared_(declared) {
        started_ = inflateInit2(&zs_, 15 + 16) == Z_OK;
        if (!started_) failed_ = true;
        zs_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz_.data()));
        zs_.avail_in = static_cast<uInt>(std::min<size_t>(gz_.size(), std::numeric_limits<uInt>::max()));
    }
    ~InflateSource() {
        if (started_) inflateEnd(&zs_);
    }
    InflateSource(const InflateSource&) = delete;
    InflateSource& operator=(const InflateSource&) = delete;

    bool ok() const { return !failed_ && done_; }
    bool failed() const { return failed_; }
    bool AtEnd() {
        if (pos_ < len_) return false;
        Fill();
        return pos_ >= len_;
    }
    char Current() const { return buf_[pos_]; }
    void Advance() {
        ++pos_;
        ++sinceMark_;
    }
    void Mark() { sinceMark_ = 0; }

private:
    void Fill() {
        pos_ = len_ = 0;
        if (done_ || failed_) return;
        if (sinceMark_ > kPeekValueBytes) {
            failed_ = true;
            return;
        }
        while (len_ == 0 && !done_ && !failed_) {
            zs_.next_out = reinterpret_cast<Bytef*>(buf_);
            zs_.avail_out = sizeof buf_;
            const int rc = inflate(&zs_, Z_NO_FLUSH);
            len_ = sizeof buf_ - zs_.avail_out;
            produced_ += len_;
            if (produced_ > declared_) failed_ = true;
            if (rc == Z_STREAM_END) {
                done_ = true;
                const size_t used = gz_.size() - zs_.avail_in;
                if (produced_ != declared_ || used != gz_.size()) failed_ = true;
            } else if (rc != Z_OK) {
                failed_ = true;  // corrupt, or truncated (no progress with all input taken)
            }
        }
        if (failed_) len_ = 0;
    }

    z_stream zs_{};
    bool started_ = false;
    std::string_view gz_;
    size_t declared_;
    char buf_[64 * 1024];
    size_t pos_ = 0, len_ = 0;
    size_t produced_ = 0;
    size_t sinceMark_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

// The parse's view of the source: one byte at a time until its end.
struct SourceIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    InflateSource* source = nullptr;  // nullptr: the end
    char operator*() const { return source->Current(); }
    SourceIterator& operator++() {
        source->Advance();
        return *this;
    }
    SourceIterator operator++(int) {
        SourceIterator before = *this;
        ++*this;
        return before;
    }
    bool Ended() const { return !source || source->AtEnd(); }
    bool operator==(const SourceIterator& other) const { return Ended() == other.Ended(); }
    bool operator!=(const SourceIterator& other) const { return !(*this == other); }
};

enum class Member { None, UserID, UserNo, Profile };

// Keeps the top-level members the check reads, within the request's bounds on values and nesting.
class PeekSax {
public:
    using Json = codec::Json;
    PeekSax(BodyPeek& out, std::string& profile, InflateSource* source)
        : out_(out), profile_(profile), source_(source) {}

    bool null() { return Scalar(); }
    bool boolean(bool) { return Scalar(); }
    bool number_integer(Json::number_integer_t v) {
        if (Scalar() && member_ == Member::UserNo) out_.userNo = v;
        return ok_;
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        if (Scalar() && member_ == Member::UserNo && v <= static_cast<uint64_t>(INT64_MAX))
            out_.userNo = static_cast<int64_t>(v);
        return ok_;
    }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Scalar(); }
    bool string(Json::string_t& v) {
        if (!Scalar()) return false;
        if (member_ == Member::UserID) out_.userID = std::move(v);
        if (member_ == Member::Profile) profile_ = std::move(v);
        return true;
    }
    bool binary(Json::binary_t&) { return Scalar(); }
    bool key(Json::string_t& k) {
        if (!Count()) return false;
        if (depth_ == 1 && rootObject_)
            member_ = k == "userID" ? Member::UserID : k == "userNo" ? Member::UserNo
                    : k == "_userSaveData" ? Member::Profile : Member::None;
        return true;
    }
    bool start_object(std::size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        syntax_ = true;
        return ok_ = false;
    }
    // Not JSON, rather than past a bound.
    bool syntax() const { return syntax_; }

private:
    bool Count() {
        if (source_) source_->Mark();
        if (++values_ > kRequestJsonLimits.maxValues) ok_ = false;
        return ok_;
    }
    // A member's value that is not what the check reads leaves it empty, as a full parse would.
    void Clear() {
        if (depth_ != 1 || !rootObject_) {
            member_ = Member::None;
            return;
        }
        if (member_ == Member::UserID) out_.userID.clear();
        if (member_ == Member::UserNo) out_.userNo.reset();
        if (member_ == Member::Profile) profile_.clear();
    }
    bool Scalar() {
        if (!Count()) return false;
        Clear();
        return true;
    }
    bool Open(bool object) {
        if (!Count()) return false;
        Clear();
        if (depth_ == 0) rootObject_ = object;
        if (++depth_ > kRequestJsonLimits.maxDepth) ok_ = false;
        member_ = Member::None;
        return ok_;
    }
    bool Close() {
        if (source_) source_->Mark();
        --depth_;
        member_ = Member::None;
        return true;
    }

    BodyPeek& out_;
    std::string& profile_;
    InflateSource* source_;
    std::size_t values_ = 0;
    int depth_ = 0;
    bool rootObject_ = false;
    Member member_ = Member::None;
    bool ok_ = true;
    bool syntax_ = false;
};

// The members the check reads, as their values, when the text reads straight (see
// codec::ReadJsonTextStraight); each is judged below as the parse above judges it.
struct PeekedMembers {
    codec::Json userID, userNo, _userSaveData;
    CODEC_RECORD(PeekedMembers, userID, userNo, _userSaveData)
};

// The members straight from a text that reads so within the request bounds; false where only the parse can
// say (a repeated member, a text past a bound or that is no plain JSON), `peek` and `profile` as they were.
bool PeekStraight(std::string_view text, BodyPeek& peek, std::string& profile) {
    PeekedMembers m;
    if (!WithinJsonLimits(text, kRequestJsonLimits) || !codec::ReadJsonTextStraight(text, m)) return false;
    if (m.userID.is_string()) peek.userID = m.userID.get_ref<const std::string&>();
    if (m.userNo.is_number_unsigned()) {
        if (m.userNo.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX))
            peek.userNo = static_cast<int64_t>(m.userNo.get<uint64_t>());
    } else if (m.userNo.is_number_integer()) {
        peek.userNo = m.userNo.get<int64_t>();
    }
    if (m._userSaveData.is_string()) profile = std::move(m._userSaveData.get_ref<std::string&>());
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A body none of whose members are read.
BodyPeek Unread(eBodyRead read) {
    BodyPeek peek;
    peek.read = read;
    return peek;
}

// The profile's device, read the same way from the text the body carried.
void PeekProfile(BodyPeek& peek, const std::string& profile) {
    if (profile.empty()) return;
    BodyPeek inner = PeekJsonText(profile);
    if (inner.read == eBodyRead::Json) peek.profileUserID = std::move(inner.userID);
}

}  // namespace

BodyPeek PeekJsonText(std::string_view text) {
    BodyPeek peek;
    std::string profile;
    if (PeekStraight(text, peek, profile)) {
        peek.read = eBodyRead::Json;
        PeekProfile(peek, profile);
        return peek;
    }
    PeekSax sax(peek, profile, nullptr);
    bool parsed = false;
    try {
        parsed = codec::Json::sax_parse(text.begin(), text.end(), &sax);
    } catch (const std::exception&) {
        parsed = false;
    }
    if (!parsed) return Unread(sax.syntax() ? eBodyRead::NotJson : eBodyRead::Beyond);
    peek.read = eBodyRead::Json;
    PeekProfile(peek, profile);
    return peek;
}

BodyPeek PeekPackedBody(std::string_view packed) {
    const BodyPeek kBeyond = Unread(eBodyRead::Beyond);
    std::string compact;
    if (std::any_of(packed.begin(), packed.end(), IsBlank)) {
        for (char c : packed)
            if (!IsBlank(c)) compact += c;
        packed = compact;
    }
    std::string bytes;
    if (!codec::Base64Decode(packed, bytes) || bytes.size() < 4) return kBeyond;
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    const int32_t declared = static_cast<int32_t>(raw);
    if (declared < 0 || declared > ExtensionMethods::MAX_UNZIP_LENGTH) return kBeyond;

    const std::string_view gz = std::string_view(bytes).substr(4);
    if (static_cast<size_t>(declared) <= kPeekWholeBytes) {
        // Exactly its declared length, one whole stream, as the streaming read would have it.
        std::string text;
        if (!codec::GzipDecompressSized(gz, static_cast<size_t>(declared), text)) return kBeyond;
        BodyPeek whole = PeekJsonText(text);
        if (whole.read == eBodyRead::Json) whole.text = std::move(text);  // JSON is UTF-8: as it unpacks
        return whole;
    }
    InflateSource source(gz, static_cast<size_t>(declared));
    BodyPeek peek;
    std::string profile;
    PeekSax sax(peek, profile, &source);
    bool parsed = false;
    try {
        parsed = codec::Json::sax_parse(SourceIterator{&source}, SourceIterator{}, &sax);
    } catch (const std::exception&) {
        parsed = false;
    }
    if (!parsed) {
        // A text that is no JSON is read to its end all the same, so that a bad stream is still found.
        while (!source.failed() && !source.AtEnd()) source.Advance(), source.Mark();
        return Unread(source.failed() || !sax.syntax() ? eBodyRead::Beyond : eBodyRead::NotJson);
    }
    if (!source.ok()) return kBeyond;
    peek.read = eBodyRead::Json;
    PeekProfile(peek, profile);
    return peek;
}

size_t PackedLength(std::string_view packed) {
    std::string head;
    if (packed.size() < 8 || !codec::Base64Decode(packed.substr(0, 8), head) || head.size() < 4) return 0;
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw |= static_cast<uint32_t>(static_cast<unsigned char>(head[i])) << (8 * i);
    return raw;
}

bool UnpackInPlace(std::string& value) {
    auto text = ExtensionMethods::ToUnZip(value);
    if (!text) return false;
    value = std::move(*text);
    return true;
}

}  // namespace devserver
