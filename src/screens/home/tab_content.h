#pragma once

namespace pinfall {

// Implemented by a component on the root of one of the home's tabs.
class ITabContent {
 public:
  virtual void Init() = 0;
  // Each time that the tab is selected, after its root has been activated.
  virtual void OnShow() = 0;

 protected:
  ~ITabContent() = default;
};

}  // namespace pinfall
