/*
 * Builds the table of tutorial texts from a property list: create runs load, which makes one
 * TutorialItem per entry and hands the filled dictionary to setItemDict, and itemForKey looks
 * items up in it.
 */
#include "Tutorial.h"

#include "PlistEntryUtil.h"
#include "TutorialItem.h"
#include "engine/base/Assert.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/PropertyList.h"

namespace {
constexpr const char* kSource = "Classes/Tutorial";
}

Tutorial* Tutorial::create(const std::string& path) {
  Tutorial* tutorial = new Tutorial();
  tutorial->load(path);
  return roost::finishCreate(tutorial, true);
}

Tutorial::~Tutorial() {
  if (itemDict_) itemDict_->release();
}

// The layer's texts live as long as this object: itemDict_ holds a reference of its own, which the
// destructor gives back.
void Tutorial::setItemDict(roost::Dictionary* dictionary) {
  roost::assignRetained(itemDict_, dictionary);
}

TutorialItem* Tutorial::itemForKey(const std::string& key) const {
  return roost::objectForKey<TutorialItem>(itemDict_, key);
}

void Tutorial::load(const std::string& path) {
  roost::Dictionary* root = roost::PropertyList::dictionaryFromFile(path);
  auto* texts = roost::objectForKey<roost::Dictionary>(root, "tutorial");
  ROOST_CHECK(texts != nullptr, kSource, "Tutorial");
  roost::Dictionary* items = roost::Dictionary::create();
  for (const auto& [key, entry] : util::dictionaryEntries(texts, "tutorial")) {
    items->setObject(TutorialItem::create(key, entry), key);
  }
  setItemDict(items);
}
