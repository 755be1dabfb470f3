/*
 * Prepares all the contents before it opens the first tab; a page is activated before its OnShow
 * runs.
 */
#include "screens/skins/ui_skin.h"

namespace pinfall {

void TabItem::OnToggle(bool value) {
  content->Object().SetActive(value);
  if (value) content->OnShow();
}

void UISkin::Init() {
  isInited = true;
  for (TabContent& content : Alive(tabContents)) content.Init();
  tabItems.at(0)->Select(true);
  tabItems.at(0)->Show();
}

void UISkin::OnShow() {
  if (!isInited) Init();
}

}  // namespace pinfall
