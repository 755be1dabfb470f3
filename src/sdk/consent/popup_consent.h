#pragma once

#include "engine/scene/scenes.h"
#include "sdk/consent/orvane_ump.h"

namespace pinfall::sdk {

// Starts the consent flow from a scene, for a game that has no ad network to start after it.
class PopupConsent : public Component {
 public:
  // For a game's subclass to raise and to fill.
  static inline PerRun<Event<>> OnMediationInitialized;
  virtual void InitMediation() {}
  virtual void onShowPopupATT() {}

 private:
  void Awake() override { Scenes::MakePersistent(Object()); }
  void Start() override {
    OrvaneUMP::ShowConsentForm({}, {}, [self = Handle(*this)] {
      if (self) self->onShowPopupATT();
    });
  }
};

}  // namespace pinfall::sdk
