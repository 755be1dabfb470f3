/*
 * Fills in the notice and decides what a press does: it hides the popup unless a connection is
 * required and the game is still offline.
 */
#include "screens/system/no_internet_connection_popup.h"

#include "engine/tween/tweens.h"
#include "game/services/game_service.h"

namespace pinfall {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 10;

}  // namespace

bool NoInternetConnectionPopup::Show(const GUIParameters& parameter) {
  data = ParameterAs<Data>(parameter).value_or(Data{});
  title->text = data.title;
  message->text = data.message;
  return GUIBase::Show(parameter);
}

void NoInternetConnectionPopup::OnClose() {
  if (!data.require || !GameService::IsOffline()) return Hide({});
  // A press may come in mid-shake, so the old shake is ended and the scale reset; otherwise the
  // new one would start from a distorted size.
  Tweens::KillAll(*panel);
  panel->SetLocalScale(1);
  Tweens::ShakeScale(*panel, kShakeSeconds, kShakeStrength, kShakeVibrato);
}

}  // namespace pinfall
