#pragma once
// The save form shared by the bag, the storage and the rune sets: a JSON array of items in compact form,
// and its reading back into catalogue copies.
#include <string>
#include <string_view>
#include <vector>

#include "items/ItemInfo.h"

namespace codec {
class KeptJsonText;
}  // namespace codec

namespace ItemListSave {

// "[" + each item's {"i1":{"a":[...],"b":[...]}} joined by "," + "]"; fills each item's arrays first.
// With `kept` (one per list, kept between saves), an entry whose item packs as it did at the same place
// the write before takes its text from there.
std::string Write(const std::vector<ItemInfo::Ptr>& items, bool resetAfterWrite,
                  std::vector<codec::KeptJsonText>* kept = nullptr);

struct ReadRules {
    bool resetCopy = false;         // take reset catalogue copies (the bag)
    bool skipEmpty = false;         // drop entries whose count is 0
    bool catalogueQuality = false;  // the blessing jewel and oblivion bead come back in the catalogue's quality
    bool clearReinforce = false;    // reinforce level 0 (the storage)
};

// Whether a record decoded from a save holds only known quality grades (C..S) and abilities, for itself
// and its socket jewel; the item's tables are indexed by them.
bool HasKnownVocabulary(const ItemInfo& item);

// Parses the array and appends the rebuilt items to out; entries the catalogue does not know are
// skipped. False (out unchanged, the reason in *error) when the text is not such an array or an entry
// holds a quality grade or ability that does not exist.
bool Read(std::string_view text, const ReadRules& rules, std::vector<ItemInfo::Ptr>& out, std::string* error);

}  // namespace ItemListSave
