/*
 * Gathers the clip names as constants, so that code refers to a sound by an identifier the
 * compiler checks instead of a repeated string. The struct serves only as a scope and needs no
 * instance. Its static constexpr members are implicitly inline, so many source files can include
 * them without duplicate definitions.
 */
#pragma once

namespace pinfall {

// The names of the packaged clips.
struct SoundName {
  static constexpr char ingame_music[] = "bgm-ingame";
  static constexpr char bgm_menu[] = "bgm-menu";
  static constexpr char level_win[] = "level-win";
  static constexpr char sub_level_win[] = "sub-level-win";
  static constexpr char timeup[] = "timeup";
  static constexpr char button[] = "button";
  static constexpr char lock_and_key[] = "lock-and-key";
  // The stem of four clips: 1, 2, 3 or 4 follows it.
  static constexpr char piece_touch[] = "piece-touch";
  static constexpr char stuck[] = "stuck";
  static constexpr char unscrew[] = "unscrew";
  // The values do not share one spelling: this one, select_bolt, time_item and lightning_strike
  // have underscores, the other names of several words have hyphens. Do not derive a value from
  // its identifier.
  static constexpr char place_bolt[] = "place_bolt";
  static constexpr char select_bolt[] = "select_bolt";
  static constexpr char reward_claim[] = "reward-claim";
  static constexpr char warning[] = "warning";
  static constexpr char piece_drop[] = "piece-drop";
  static constexpr char time_item[] = "time_item";
  static constexpr char turbine[] = "turbine";
  static constexpr char lightning_strike[] = "lightning_strike";
  static constexpr char hammer[] = "hammer";
  static constexpr char bomb[] = "bomb";
  static constexpr char button_hold[] = "button-hold";
  static constexpr char model_complete[] = "model-complete";
  static constexpr char model_pop[] = "model-pop";
  static constexpr char room_complete[] = "room-complete";
  static constexpr char booster_pop[] = "booster-pop";
  static constexpr char ticket[] = "ticket";
  static constexpr char booster_item[] = "booster-item";
};

}  // namespace pinfall
