#pragma once

class ScrollLayer;

// Told when a scroll layer starts to follow a finger and when a page move has
// brought it to another page. Both do nothing unless overridden.
class ScrollLayerDelegate {
 public:
  virtual ~ScrollLayerDelegate() = default;
  virtual void scrollLayerScrollingStarted(ScrollLayer* /*layer*/) {}
  virtual void scrollLayerScrolledToPageNumber(ScrollLayer* /*layer*/, int /*page*/) {}
};
