/*
 * Unpacks, parses and indexes the item table, normally on a worker, and answers seeded rolls from
 * it. coLoad waits for the asset text and starts RunLoad on the one loader thread, which hands
 * over the entry array first and the index second through two locked slots. Calls posted to the
 * main thread move them into the class's static pointers, unless ResetTable has raised the
 * generation number meanwhile. Update sees finishedLoad and starts the re-application of equipment
 * once, while GetRandom uses index, array or generator, whichever can serve at the time of the
 * roll.
 */
#include "items/ItemRandomManager.h"

#include <atomic>
#include <charconv>
#include <mutex>
#include <thread>

#include "battle/GameManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilRandom.h"
#include "core/UtilText.h"
#include "engine/Debug.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "ui/Toast.h"

namespace {

// ---------------------------------------------------------------------------------------------- reader

// A strict reader for the table's layout: one JSON array of flat objects with the members s, k and v (in
// any order; other members are skipped). Much faster than a general JSON tree for 560,000 entries.
class TableReader {
public:
    // Keeps pointers into the text and copies nothing, so the text must outlive the reader.
    explicit TableReader(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    // On failure out keeps the entries read so far; callers must go by the result, not by the
    // contents.
    bool Read(ItemRandomManager::Infos& out, std::string* error) {
        out.clear();
        // An entry such as {"s":0,"k":"1,2","v":3} takes 24 bytes with its comma, so a table of
        // entries at least that long never makes the vector grow again.
        out.reserve((end_ - begin_) / 24);
        if (!Consume('[')) return Fail(error, "expected '[' at the start of the table");
        if (!Consume(']')) {
            // A comma must be followed by another object, so a trailing comma as in [{},] is
            // rejected by Object.
            do {
                ItemRandomInfo info;
                if (!Object(info)) return Fail(error, what_);
                out.push_back(std::move(info));
            } while (Consume(','));
            if (!Consume(']')) return Fail(error, "expected ',' or ']' after an entry");
        }
        Ws();
        if (p_ != end_) return Fail(error, "unexpected text after the table");
        return true;
    }

private:
    const char* begin_;
    const char* p_;
    const char* end_;
    // Points at the string literal given to Bad, so it needs no storage of its own and stays valid
    // until Read reports it.
    const char* what_ = "";

    // The byte offset is where reading stopped, which may lie just past the offending character.
    bool Fail(std::string* error, const char* what) {
        if (error) *error = Format::Str("{0} (byte {1})", what, static_cast<int64_t>(p_ - begin_));
        return false;
    }
    // Always returns false, so that a check can end in "|| Bad(...)" and pass the failure up in
    // one expression.
    bool Bad(const char* what) {
        what_ = what;
        return false;
    }
    void Ws() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Consume(char c) {
        Ws();
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    // Compares a prefix and does not look at what follows: for nullx it takes null and leaves the
    // x for the next Consume to reject.
    bool Literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    bool Hex4(uint32_t& v) {
        if (end_ - p_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<uint32_t>(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    // At the opening quote.
    bool String(std::string& out) {
        // Steps over the quote unchecked; the callers have already tested that it is there.
        ++p_;
        out.clear();
        while (true) {
            // Plain characters are appended a run at a time. The unsigned comparison in the scan
            // keeps UTF-8 bytes from 0x80 up from counting as control characters where char is
            // signed.
            const char* run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
            out.append(run, p_);
            if (p_ >= end_) return Bad("unterminated text");
            const char c = *p_++;
            if (c == '"') return true;
            // The scan stops inside the text only at a quote, a backslash or a byte below 0x20, so
            // with the first two ruled out this is a control character.
            if (c != '\\') return Bad("control character in a text");
            if (p_ >= end_) return Bad("unterminated text");
            const char e = *p_++;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = 0;
                    if (!Hex4(cp)) return Bad("bad \\u escape");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low = 0;
                        if (end_ - p_ < 6 || p_[0] != '\\' || p_[1] != 'u') return Bad("lone surrogate");
                        p_ += 2;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return Bad("lone surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return Bad("lone surrogate");
                    }
                    Util::AppendUtf8(out, cp);
                    break;
                }
                default: return Bad("bad escape");
            }
        }
    }

    // A JSON integer that fits 32 bits; null keeps the default.
    bool Int(int32_t& out) {
        Ws();
        if (Literal("null")) return true;
        const char* start = p_;
        if (p_ < end_ && *p_ == '-') ++p_;
        if (p_ >= end_ || *p_ < '0' || *p_ > '9') return Bad("expected an integer");
        // 0 and -0 pass, 01 does not, as JSON demands.
        if (*p_ == '0' && p_ + 1 < end_ && p_[1] >= '0' && p_[1] <= '9') return Bad("leading zero");
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        // Refuses 1.0 and 1e3 too, although their values are whole; otherwise the digits before
        // the point would be taken and the rest would fail later with a less telling reason.
        if (p_ < end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E')) return Bad("expected an integer, got a fraction");
        int64_t v = 0;
        // Reading into 64 bits first lets 2147483648 parse and then fail the range test, while a
        // number too long even for 64 bits is caught through ec.
        const auto [ptr, ec] = std::from_chars(start, p_, v);
        if (ec != std::errc() || ptr != p_ || v < INT32_MIN || v > INT32_MAX) return Bad("integer out of range");
        out = static_cast<int32_t>(v);
        return true;
    }

    // Serves skipped members only, so it finds where the number ends and does not check its
    // grammar.
    bool Number() {
        if (p_ < end_ && *p_ == '-') ++p_;
        const char* digits = p_;
        while (p_ < end_ && ((*p_ >= '0' && *p_ <= '9') || *p_ == '.' || *p_ == 'e' || *p_ == 'E' || *p_ == '+' || *p_ == '-')) ++p_;
        return p_ != digits || Bad("bad value");
    }

    // Calls itself for nested values; the depth limit bounds the stack that a deeply nested input
    // can use.
    bool SkipValue(int depth) {
        if (depth > 64) return Bad("nested too deeply");
        Ws();
        if (p_ >= end_) return Bad("missing value");
        // Receives skipped texts and names, which are still decoded, so a bad escape fails the
        // table even in an ignored member.
        std::string scratch;
        switch (*p_) {
            case '"': return String(scratch);
            case '{':
                ++p_;
                if (Consume('}')) return true;
                do {
                    Ws();
                    if (p_ >= end_ || *p_ != '"' || !String(scratch)) return Bad("expected a member name");
                    if (!Consume(':')) return Bad("expected ':'");
                    if (!SkipValue(depth + 1)) return false;
                } while (Consume(','));
                return Consume('}') || Bad("expected '}'");
            case '[':
                ++p_;
                if (Consume(']')) return true;
                do {
                    if (!SkipValue(depth + 1)) return false;
                } while (Consume(','));
                return Consume(']') || Bad("expected ']'");
            default:
                if (Literal("true") || Literal("false") || Literal("null")) return true;
                return Number();
        }
    }

    // A member name; the names of the table's own members take a short path.
    bool Name(std::string& name, char& shortName) {
        Ws();
        if (p_ >= end_ || *p_ != '"') return Bad("expected a member name");
        // Compares three bytes, quote, letter, quote, and leaves name untouched; the caller must
        // look at shortName first and read name only when it is 0.
        if (end_ - p_ >= 3 && p_[2] == '"' && (p_[1] == 's' || p_[1] == 'k' || p_[1] == 'v')) {
            shortName = p_[1];
            p_ += 3;
            return true;
        }
        shortName = 0;
        return String(name);
    }

    // A text without escapes is taken as it stands; any other goes the long way.
    bool Text(std::string& out) {
        const char* start = p_ + 1;
        const char* q = start;
        while (q < end_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20) ++q;
        if (q < end_ && *q == '"') {
            out.assign(start, q);
            p_ = q + 1;
            return true;
        }
        // p_ has not moved yet, so String starts again from the opening quote and also words the
        // error for an unterminated text.
        return String(out);
    }

    bool Object(ItemRandomInfo& info) {
        if (!Consume('{')) return Bad("expected an entry object");
        // An empty object counts as an entry with seed 0, an empty key and value 0.
        if (Consume('}')) return true;
        std::string name;
        do {
            char shortName = 0;
            if (!Name(name, shortName)) return false;
            if (!Consume(':')) return Bad("expected ':'");
            if (shortName == 0 && name.size() == 1) shortName = name[0] == 's' || name[0] == 'k' || name[0] == 'v' ? name[0] : 0;
            if (shortName == 's') {
                if (!Int(info.s)) return false;
            } else if (shortName == 'v') {
                if (!Int(info.v)) return false;
            } else if (shortName == 'k') {
                Ws();
                // In a do-while loop continue jumps to the condition, so the comma after null is
                // still consumed.
                if (Literal("null")) continue;
                if (p_ >= end_ || *p_ != '"') return Bad("k: expected a text");
                if (!Text(info.k)) return false;
            } else if (!SkipValue(0)) {
                return false;
            }
        } while (Consume(','));
        return Consume('}') || Bad("expected ',' or '}' in an entry");
    }
};

// The range of a key when it is exactly the text "{min},{max}" would produce.
ItemRandomManager::Entry ParseEntry(const ItemRandomInfo& info) {
    ItemRandomManager::Entry e;
    e.v = info.v;
    const std::string& k = info.k;
    const size_t comma = k.find(',');
    // The entry keeps its value but stays unkeyed, so GetRandom passes over it in the index.
    if (comma == std::string::npos) return e;
    const char* first = k.data();
    const char* last = k.data() + k.size();
    const auto a = std::from_chars(first, first + comma, e.minValue);
    const auto b = std::from_chars(first + comma + 1, last, e.maxValue);
    // Both numbers must use up their whole side of the comma; "1,5x" or a second comma leaves the
    // entry unkeyed.
    if (a.ec != std::errc() || a.ptr != first + comma || b.ec != std::errc() || b.ptr != last) return e;
    char buffer[32];  // two 32-bit numbers and the comma
    char* const end = buffer + sizeof buffer;
    const auto low = std::to_chars(buffer, end - 1, e.minValue);  // room left for the comma
    if (low.ec != std::errc()) return e;
    char* w = low.ptr;
    *w++ = ',';
    const auto high = std::to_chars(w, end, e.maxValue);
    if (high.ec != std::errc()) return e;
    // Printing the numbers back keeps the index in step with the array scan, which compares key
    // texts: "01,5" reads as 1 and 5 but prints as "1,5", so it must not answer a roll of 1 to 5.
    e.keyed = std::string_view(buffer, static_cast<size_t>(high.ptr - buffer)) == k;
    return e;
}

// The table repeats a handful of keys; their ranges are read once.
class EntryReader {
public:
    ItemRandomManager::Entry operator()(const ItemRandomInfo& info) {
        for (auto& [key, entry] : known_) {
            if (key == info.k) {
                // Only the range is reused; the value belongs to the single entry and is replaced
                // before the copy is returned.
                entry.v = info.v;
                return entry;
            }
        }
        ItemRandomManager::Entry entry = ParseEntry(info);
        // The cap keeps the linear search short. Once eight keys are known, a further one is
        // simply parsed at each appearance.
        if (known_.size() < 8) known_.emplace_back(info.k, entry);
        return entry;
    }

private:
    std::vector<std::pair<std::string, ItemRandomManager::Entry>> known_;
};

// ---------------------------------------------------------------------------------------------- loading task

std::atomic<uint64_t> g_generation{0};  // a reset drops what an older load still hands over

// The tables on their way to the main thread wait here, not inside the posted calls: a reset frees what an
// older load left queued at once, rather than inside the next launch's first frame.
std::mutex g_handoverLock;
std::shared_ptr<const ItemRandomManager::Infos> g_handedInfos;
std::shared_ptr<const ItemRandomManager::Dict> g_handedDict;

// Moving out empties the slot, so a second take gets null. The returned pointer is built before
// the lock is released.
template <class T>
std::shared_ptr<const T> TakeHanded(std::shared_ptr<const T>& slot) {
    std::lock_guard lock(g_handoverLock);
    return std::move(slot);
}

template <class T>
void Hand(std::shared_ptr<const T>& slot, std::shared_ptr<const T> value) {
    std::lock_guard lock(g_handoverLock);
    slot = std::move(value);
}

// Destroying or overwriting a std::thread that is still joinable ends the program, hence the join
// in the destructor and the repeatable Join.
struct LoaderThread {
    std::thread thread;
    void Join() {
        if (thread.joinable()) thread.join();
    }
    ~LoaderThread() { Join(); }
};

// Made on first use and shared by coLoad, ResetTable and OnDestroy, so they all wait for the same
// thread.
LoaderThread& Loader() {
    static LoaderThread loader;
    return loader;
}

bool Unpack(std::string_view packed, std::string& json, std::string* error) {
    std::string reason;
    auto text = ExtensionMethods::ToUnZip(packed, &reason);
    if (!text) {
        if (error) *error = "not a packed text: " + reason;
        return false;
    }
    json = std::move(*text);
    return true;
}

void PublishInfos(std::shared_ptr<const ItemRandomManager::Infos> infos) { ItemRandomManager::itemRandomInfos = std::move(infos); }

// finishedLoad is set after the pointer because Update takes it as the sign that rolls can use the
// index.
void PublishDict(std::shared_ptr<const ItemRandomManager::Dict> dict) {
    ItemRandomManager::dict = std::move(dict);
    ItemRandomManager::finishedLoad = true;
    engine::Debug::Log("Load completed ItemRandom Dictionary");
}

// The worker: everything after the asset text arrived. Results go back to the main thread complete.
void RunLoad(std::string packed, uint64_t generation) {
    // The generation is compared when the call runs, not when it is posted. A load started under 0
    // finds 1 after a reset, and its queued calls do nothing.
    auto post = [generation](std::function<void()> fn) {
        engine::MainThread::Post([generation, fn = std::move(fn)] {
            if (g_generation.load() == generation) fn();
        });
    };
    auto fail = [&](const std::string& reason) {
        // The reason is captured by copy, since RunLoad and its locals may be gone when the main
        // thread logs it.
        post([reason] { engine::Debug::LogError("ItemRandom table not loaded: " + reason); });
    };
    std::string json, error;
    if (!Unpack(packed, json, &error)) return fail(error);
    packed.clear();
    // clear alone would keep the buffer; shrinking asks for it to be released before the entry
    // array is built, which lowers the peak memory use.
    packed.shrink_to_fit();
    auto infos = std::make_shared<ItemRandomManager::Infos>();
    if (!ItemRandomManager::ParseTable(json, *infos, &error)) return fail(error);
    json.clear();
    json.shrink_to_fit();
    // The worker's own reference keeps the entries alive for BuildDict even if the main thread
    // drops its pointer. From here on both sides only read them.
    std::shared_ptr<const ItemRandomManager::Infos> published = infos;
    // The slot must be filled before the call is posted, or the main thread could run the call
    // first and publish null.
    Hand(g_handedInfos, published);
    post([] { PublishInfos(TakeHanded(g_handedInfos)); });
    auto dict = std::make_shared<ItemRandomManager::Dict>();
    // After a failure here the entry array stays published and finishedLoad stays false, so rolls
    // go on scanning the array.
    if (!ItemRandomManager::BuildDict(*published, *dict, &error)) return fail(error);
    // The conversion is spelled out because the template cannot deduce T from a pointer to a
    // non-const Dict.
    Hand(g_handedDict, std::shared_ptr<const ItemRandomManager::Dict>(std::move(dict)));
    post([] { PublishDict(TakeHanded(g_handedDict)); });
}

}  // namespace

// ---------------------------------------------------------------------------------------------- index

void ItemRandomManager::EntryList::push_back(const Entry& e) {
    // A fifth entry goes to more_[0], which operator[] reaches as index 4 - 4.
    if (count_ < ENTRIES_PER_SEED && more_.empty()) inline_[count_++] = e;
    else more_.push_back(e);
}

const ItemRandomManager::EntryList* ItemRandomManager::Dict::find(int32_t seed) const {
    if (seed >= 0 && seed < SEED_COUNT) {
        const size_t i = static_cast<size_t>(seed);
        // dense_ has a slot for each seed in range once it is allocated, so present_ tells whether
        // a seed was really inserted. In an empty Dict the size test fails and the result is null.
        return i < present_.size() && present_[i] ? &dense_[i] : nullptr;
    }
    auto it = sparse_.find(seed);
    return it == sparse_.end() ? nullptr : &it->second;
}

ItemRandomManager::EntryList* ItemRandomManager::Dict::find(int32_t seed) {
    return const_cast<EntryList*>(static_cast<const Dict*>(this)->find(seed));
}

// Returned pointers stay valid until clear: the flat array is sized once, in full, and an
// unordered_map does not move its elements when it grows.
ItemRandomManager::EntryList* ItemRandomManager::Dict::insert(int32_t seed) {
    if (seed >= 0 && seed < SEED_COUNT) {
        if (dense_.empty()) {
            dense_.resize(SEED_COUNT);
            present_.assign(SEED_COUNT, false);
        }
        const size_t i = static_cast<size_t>(seed);
        if (present_[i]) return nullptr;
        present_[i] = true;
        ++denseCount_;
        return &dense_[i];
    }
    auto [it, inserted] = sparse_.try_emplace(seed);
    return inserted ? &it->second : nullptr;
}

void ItemRandomManager::Dict::clear() {
    dense_.clear();
    present_.clear();
    denseCount_ = 0;
    sparse_.clear();
}

// ---------------------------------------------------------------------------------------------- steps

bool ItemRandomManager::ParseTable(std::string_view json, Infos& out, std::string* error) {
    return TableReader(json).Read(out, error);
}

// Groups go by position: group 5 is entries 20 to 23. The first is inserted under its own s, and
// if that is 5, the next three join the list without their s being looked at. If entries 20 and 21
// both say 7, find(5) fails twice and the second insert of 7 ends the build.
bool ItemRandomManager::BuildDict(const Infos& infos, Dict& out, std::string* error) {
    out.clear();
    const size_t needed = static_cast<size_t>(SEED_COUNT) * ENTRIES_PER_SEED;
    // 140000 * 4 = 560000 entries are required; entries beyond them are not indexed.
    if (infos.size() < needed) {
        if (error) *error = Format::Str("the table holds {0} entries, {1} are needed", infos.size(), needed);
        return false;
    }
    EntryReader readEntry;
    for (int32_t seed = 0; seed < SEED_COUNT; ++seed) {
        for (int32_t i = 0; i < ENTRIES_PER_SEED; ++i) {
            const ItemRandomInfo& info = infos[static_cast<size_t>(seed) * ENTRIES_PER_SEED + i];
            if (EntryList* list = out.find(seed)) {
                list->push_back(readEntry(info));
                continue;
            }
            // A group whose entries do not carry its seed would put a second list under one seed.
            EntryList* list = out.insert(info.s);
            if (!list) {
                if (error) *error = Format::Str("seed {0} is listed twice (entry {1})", info.s, seed * ENTRIES_PER_SEED + i);
                // Leaves no half-built index behind for the caller.
                out.clear();
                return false;
            }
            list->push_back(readEntry(info));
        }
    }
    return true;
}

bool ItemRandomManager::LoadFromPackedText(std::string_view packed, std::string* error) {
    std::string json;
    if (!Unpack(packed, json, error)) return false;
    auto infos = std::make_shared<Infos>();
    if (!ParseTable(json, *infos, error)) return false;
    // Passes a copy of the pointer, as BuildDict still needs the entries. If that step fails, the
    // array remains published although the result is false.
    PublishInfos(infos);
    auto built = std::make_shared<Dict>();
    if (!BuildDict(*infos, *built, error)) return false;
    PublishDict(built);
    return true;
}

void ItemRandomManager::ResetTable() {
    // The order matters: raising the number first disarms calls already posted, and joining next
    // ensures that the worker cannot refill a slot after it has been emptied below.
    ++g_generation;
    Loader().Join();
    TakeHanded(g_handedInfos);
    TakeHanded(g_handedDict);
    itemRandomInfos.reset();
    dict.reset();
    finishedLoad = false;
}

// ---------------------------------------------------------------------------------------------- manager

void ItemRandomManager::Init() { StartCoroutine(coLoad()); }

engine::Routine ItemRandomManager::coLoad() {
    auto request = engine::Resources::LoadTextAsync(ASSET_PATH);
    const engine::TextRequest* pending = request.get();  // the frame keeps the request alive
    co_await engine::WaitUntil{[pending] { return pending->isDone; }};
    if (!request->found) {
        engine::Debug::LogError(std::string("ItemRandom table not loaded: no asset ") + ASSET_PATH);
        co_return;
    }
    LoaderThread& loader = Loader();
    // Also needed before the assignment that follows, which must not hit a joinable thread. It
    // blocks the caller until an earlier load has ended.
    loader.Join();  // one load at a time
    // The thread gets its own copy of the arguments, so the request may go away with the coroutine
    // frame.
    loader.thread = std::thread(RunLoad, std::move(request->text), g_generation.load());
}

void ItemRandomManager::Update() {
    if (finishedLoad && !inited) {
        // Set before the coroutine starts, so later frames do not start it again.
        inited = true;
        StartCoroutine(coWaitingForInit());
    }
}

// Only waits; the generation stays as it is, so results already posted are still published to the
// static members.
void ItemRandomManager::OnDestroy() { Loader().Join(); }

engine::Routine ItemRandomManager::coWaitingForInit() {
    co_await engine::WaitUntil{[] { return GameManager::inited; }};
    // On these servers Util::GetItemRandom bypasses the table, so its arrival changes no stats.
    if (DataManager::settedMainServer > 32) co_return;
    UserData* userData = DataManager::Instance()->userData.get();
    if (!userData) co_return;
    // Equipment read before the table was ready has its random stats only now.
    for (int formation : {-1, 0, 1, 2, 3})
        for (UserCharacterInfo* hero : userData->userCharacterData.GetAllocatedCharacterList(formation))
            if (hero) hero->SetEquipmentItemData(true);
    // Tested after the loop, so equipment is re-applied for players below the limit too; they
    // merely get no message.
    if (userData->GetClearedMaxStageLevel(eStageMode::Forest) < 1000) co_return;
    Toast::Show(eToastType::NormalMessage, GetAppliedStatsMessage(Locale::GetCurrentSupportLanguage()), 0, 2.3f);
}

std::string ItemRandomManager::GetAppliedStatsMessage(eSupportLanguage language) {
    switch (language) {
        case eSupportLanguage::Korean: return "장착된 보석 스텟이 적용되었습니다.";
        case eSupportLanguage::Japanese: return "装着された宝石のステータスが適用されました。";
        case eSupportLanguage::Russian: return "Статистика надетого драгоценного камня была применена.";
        case eSupportLanguage::Portuguese: return "As estatísticas da gema equipada foram aplicadas.";
        default: return "The stats of the equipped gem have been applied";
    }
}

// The first entry that fits wins, in the index as in the array. A seed or range that is not found
// goes to the generator with the same arguments, so the roll remains repeatable for its seed.
int ItemRandomManager::GetRandom(int seed, int minValue, int maxValue) {
    // A list count other than 140000 means an odd layout; the index is then passed over and the
    // array scanned instead.
    if (dict && dict->size() == static_cast<size_t>(SEED_COUNT)) {
        if (const EntryList* list = dict->find(seed)) {
            for (size_t i = 0; i < list->size(); ++i) {
                const Entry& e = (*list)[i];
                // Without the keyed test, an entry whose key has no comma would keep the range 0
                // to 0 and answer a roll of 0 to 0.
                if (e.keyed && e.minValue == minValue && e.maxValue == maxValue) return e.v;
            }
        }
    } else if (itemRandomInfos) {
        // Built once ahead of the scan, in the very form of the table's keys, so that the loop
        // only compares.
        const std::string key = Format::Str("{0},{1}", minValue, maxValue);
        for (const ItemRandomInfo& info : *itemRandomInfos)
            if (info.s == seed && info.k == key) return info.v;
    }
    return Util::GetRandom(seed, minValue, maxValue);
}

// Main servers up to 32 roll through the table; for higher numbers the unqualified call is Util's
// own generator.
int Util::GetItemRandom(int seed, int minValue, int maxValue) {
    if (DataManager::settedMainServer > 32) return GetRandom(seed, minValue, maxValue);
    return ItemRandomManager::GetRandom(seed, minValue, maxValue);
}
