#pragma once

#include <string>
#include <vector>

#include "engine/ui/toggle.h"
#include "screens/home/tab_content.h"

namespace pinfall {

// What one of the skin shop's tabs shows.
class TabContent : public Component {
 public:
  virtual void Init() {}
  virtual void OnShow() {}
};

class TabItem : public Component {
 public:
  std::string id;
  Handle<TabContent> content;
  Handle<Toggle> toggle;

  void OnToggle(bool value);
  void Select(bool value) { toggle->SetIsOn(value); }
  void Show() { OnToggle(true); }
};

// The skin shop: a tab each for hats, screws and backgrounds. It fills them when it is first shown.
class UISkin : public Component, public ITabContent {
 public:
  std::vector<Handle<TabItem>> tabItems;
  std::vector<Handle<TabContent>> tabContents;

  void Init() override;
  void OnShow() override;

 private:
  bool isInited = false;
};

// Makes the shop of the home's skins tab, whose root fills the canvas.
void BuildSkinShop(SceneObject& root);

}  // namespace pinfall
