/*
 * Fills a tutorial item from its dictionary entry once, in the constructor; afterwards it is only
 * read.
 */
#include "TutorialItem.h"

#include "PlistEntryUtil.h"

TutorialItem* TutorialItem::create(const std::string& key, const roost::Dictionary* entry) {
  return roost::finishCreate(new TutorialItem(key, entry), true);
}

// owner() reads key_, so key_ has to stay declared before the two members whose initializers call
// it.
TutorialItem::TutorialItem(const std::string& key, const roost::Dictionary* entry)
    : key_(key),
      text_(util::textOfEntry(entry, "text", owner())),
      lineLimit_(util::lineLimitOfEntry(entry, owner())) {}

std::string TutorialItem::owner() const {
  return "tutorial item " + key_;
}
