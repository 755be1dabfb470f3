#pragma once

#include <string>

#include "engine/ui/ui.h"
#include "framework/services/analytic_service.h"

namespace pinfall {

// Logs an analytics event at each press on its object.
class LogEventClick : public Component, public PointerHandler {
 public:
  std::string eventName;

  void OnPointerDown(Vec2 /*point*/) override {
    if (!eventName.empty()) AnalyticService::Log(eventName);
  }
};

}  // namespace pinfall
