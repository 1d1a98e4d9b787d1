#pragma once

#include <string>
#include <utility>
#include <vector>

namespace roost {
class Dictionary;
}

// Readers of the text catalogues the game ships as property lists (the store's
// and the tutorial's): a dictionary of entries keyed by name, each entry a
// dictionary of fields. Damaged files give defaults and a log line that names
// the entry; nothing here fails hard.
namespace util {

using PlistEntry = std::pair<std::string, roost::Dictionary*>;

// The values of `list` that are dictionaries, with their keys, in file order.
// Any other value is skipped with the log line "<kind> entry <key> is not a
// dictionary: skipped". A null list has no entries.
std::vector<PlistEntry> dictionaryEntries(const roost::Dictionary* list, const char* kind);

// The text of `field`; empty when absent (logged as "<owner> has no <field>")
// or when the value is not text (logged as "<owner>: <field> is not text").
// Property-list numbers arrive as text and are taken as they read.
std::string textOfEntry(const roost::Dictionary* entry, const char* field,
                        const std::string& owner);

// The field "line-limit" as a wrapping width in units of the font size: its
// leading digits; 0 when it is absent or empty. A value that is not text, text
// without digits, or a negative number gives 0 with a log line naming `owner`.
int lineLimitOfEntry(const roost::Dictionary* entry, const std::string& owner);

}  // namespace util
