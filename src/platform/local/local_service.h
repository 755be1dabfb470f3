#pragma once

#include "engine/core/event.h"

namespace pinfall {

// How a local service answers. Tests choose the other two.
enum class Behaviour { Succeed, Fail, StaySilent };

// Base of the services that stand in for a vendor's on this machine.
class LocalService : public Tracked {
 public:
  Behaviour behaviour = Behaviour::Succeed;

 protected:
  bool Fails() const { return behaviour == Behaviour::Fail; }
  // Answers as a real service would: on a later frame, never inside the call. No answer comes while the
  // service stays silent, or once `owner` is gone.
  void Answer(const Tracked& owner, Action answer) const;
  void Answer(Action answer) const { Answer(*this, std::move(answer)); }
};

}  // namespace pinfall
