#pragma once

class ScrollLayer;

// Told when a scroll layer starts to follow a finger and when it has come to
// rest on another page than the one it last rested on, by whatever way (a page
// move, a swipe, a touch cancelled, placing it at once). Both do nothing
// unless overridden.
class ScrollLayerDelegate {
 public:
  virtual ~ScrollLayerDelegate() = default;
  virtual void scrollLayerScrollingStarted(ScrollLayer* /*layer*/) {}
  virtual void scrollLayerScrolledToPageNumber(ScrollLayer* /*layer*/, int /*page*/) {}
};
