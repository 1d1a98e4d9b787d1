#pragma once

class GOItem;

// Told when a use of an item begins and ends (the play layer and the tutorial
// listen). Never retained by the item.
class GOItemDelegate {
 public:
  // At the very start of a use, before the item changes anything.
  virtual void itemWillStart(GOItem* item) = 0;
  // At the end of the effect: the item has its look back and takes touches
  // again; the unit is charged right after this call.
  virtual void itemDidFinish(GOItem* item) = 0;
  virtual ~GOItemDelegate() = default;
};
