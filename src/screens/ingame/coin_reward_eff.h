#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace pinfall {

// Tickets that fly from where the effect is made to a counter. It is good for one flight.
class CoinRewardEff : public Component {
 public:
  // Its children are the tickets, and so the most that can fly.
  Handle<SceneObject> pileOfCoins;

  // A copy draws itself above every screen: make it with `Instantiate(CoinRewardEff::Get(), position)`.
  static Template Get();

  // `countOne` runs as each ticket arrives, `countAll` at the end; either may be empty. Neither runs once the
  // effect has gone with its scene.
  void CountCoins(int amount, const SceneObject& target, Action countOne, Action countAll);

 private:
  Routine IFinish(float seconds, Action countAll);
};

}  // namespace pinfall
