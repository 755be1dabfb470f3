#pragma once

#include "engine/ui/scroll_view.h"

namespace pinfall {

// A scroll view that comes to rest on one page. Its pages are the content's active children, each given the
// view's length.
class PageStrip : public ScrollView {
 public:
  int startingPage = 0;
  // Another page has become the one to rest on. It is given that page, and the one before it.
  Event<int, int> onPageCentered;

  // Lines the pages up and jumps to `startingPage`, without an event. Call it whenever pages come or go.
  void Setup();
  int PageCount() const { return pageCount; }
  int CenteredPage() const { return page; }
  // Glides there.
  void GoToPage(int index);

  void EndDrag() override;
  void Wheel(float notches) override;

 private:
  void Coast(float seconds) override;

  int pageCount = 0;
  int page = 0;
};

}  // namespace pinfall
