#include "screens/ingame/coin_reward_eff.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

constexpr int kCoins = 10;
// Above the popups that give tickets, and below the loading screens.
constexpr int kSortingOrder = 3950;
// Turning by the golden angle spreads any number of tickets evenly.
constexpr float kSpiralTurn = 137.5f;
constexpr float kSpiralSpacing = 52;

void Build(SceneObject& root) {
  SceneObject& canvas = root.AddChild("Canvas");
  AddWorldCanvas(canvas, {}, kSortingOrder, SortingLayer::Interface).overrideSorting = true;
  SceneObject& pile = AddRect(canvas, "Pile");
  for (int i = 0; i < kCoins; ++i) {
    const auto rank = static_cast<float>(i);
    const Vec2 at = Vec2{kSpiralSpacing * std::sqrt(rank), 0}.Rotated(kSpiralTurn * rank);
    SceneObject& coin = AddIcon(pile, "Ticket", "icons/ticket", at, 110).Object();
    coin.SetLocalAngle(std::remainder(kSpiralTurn * rank, 70.0f));
    coin.SetLocalScale(0);
    coin.SetActive(false);
  }
  pile.SetActive(false);
  root.Add<CoinRewardEff>().pileOfCoins = pile;
}

}  // namespace

Template CoinRewardEff::Get() { return {"CoinRewardVfx", Build}; }

}  // namespace pinfall
