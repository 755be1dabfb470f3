#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "platform/store.h"

// Each of these hides its object once what it advertises is owned, and never shows it again.

namespace pinfall {

// Base of what goes with the ads. A running VIP pass counts as ads removed.
class RemoveAdsWatcher : public Component {
 public:
  virtual void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRemoveAdsChanged(bool /*removed*/) { Refresh(); }
};

// Leads to the VIP passes.
class IAPIcon : public RemoveAdsWatcher {
 public:
  // Without it the icon stays.
  bool CheckRemoveAd = false;

  void VipIconClick();

 private:
  void OnEnable() override;
};

class RemoveAdsIcon : public RemoveAdsWatcher {
 public:
  void OnClicked();
};

// Goes a moment later, so that a purchase item on its object can finish first.
class HideWhenRemoveAds : public RemoveAdsWatcher {
 public:
  void Refresh() override;
};

class StarterPackButton : public Component {
 public:
  // "home" or "shop", for the analytics.
  std::string location;

  void Refresh();
  void OnClicked();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Hidden from the start, because this store restores by itself at every launch.
class IAPRestoreButton : public Component {
 public:
  void OnTransactionsRestored(bool success, const std::string& error);
  void OnProductFetched(const Product& /*product*/) {}

 private:
  void Start() override { Object().SetActive(false); }
};

}  // namespace pinfall
