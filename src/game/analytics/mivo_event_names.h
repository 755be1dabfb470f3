/*
 * Holds the texts under which events are reported, as compile-time constants, along with one token
 * that is filled in while the game runs. `MivoAnalyticsHelper` inherits them and fills those that
 * have placeholders through `Format` or `FormatForStage`; the others can be sent as they stand.
 * Reports see the text and not the constant's name, so a constant can be renamed freely, while a
 * changed text starts a new event.
 */
#pragma once

#include <string>

#include "engine/core/per_run.h"

namespace pinfall {

// The names of the game's analytics events, reached as `MivoAnalyticsHelper::start`. Unless a group says
// otherwise, {0} is the level number and {1} the stage within the level, 1 or 2.
struct MivoEventNames {
  // Stage events and in-level booster payments, for `LogLevelEvent`.
  static constexpr char start[] = "level_{0}_start_sub{1}";
  // The plain name has the level near its front and the two payment names have it at the end. For
  // level 4, stage 2 they are "level_4_undo_sub2", "ad_rewarded_boost_undo_lv_4_2" and
  // "ticket_boost_undo_lv_4_2".
  static constexpr char undo[] = "level_{0}_undo_sub{1}";
  // `LogLevelEvent` may add "_d0" after the stage, as in "ad_rewarded_boost_undo_lv_4_2_d0", so
  // the stage is not always the last part of what is sent.
  static constexpr char undo_rv[] = "ad_rewarded_boost_undo_lv_{0}_{1}";
  // The constant says "ticked" and the text "ticket"; only the text reaches the reports.
  static constexpr char undo_ticked[] = "ticket_boost_undo_lv_{0}_{1}";
  static constexpr char retry[] = "level_{0}_retry_sub{1}";
  static constexpr char retry_rv[] = "ad_rewarded_boost_retry_lv_{0}_{1}";
  static constexpr char retry_ticked[] = "ticket_boost_retry_lv_{0}_{1}";
  static constexpr char hammer[] = "level_{0}_hammer_sub{1}";
  static constexpr char hammer_rv[] = "ad_rewarded_boost_hammer_lv_{0}_{1}";
  static constexpr char hammer_ticked[] = "ticket_boost_hammer_lv_{0}_{1}";
  static constexpr char unscrew[] = "level_{0}_unscrew_sub{1}";
  static constexpr char unscrew_rv[] = "ad_rewarded_boost_unscrew_lv_{0}_{1}";
  static constexpr char unscrew_ticked[] = "ticket_boost_unscrew_lv_{0}_{1}";
  static constexpr char bonushole[] = "level_{0}_bonushole_sub{1}";
  static constexpr char bonushole_rv[] = "ad_rewarded_boost_bonushole_lv_{0}_{1}";
  static constexpr char bonushole_ticked[] = "ticket_boost_bonushole_lv_{0}_{1}";
  static constexpr char timeup[] = "level_{0}_timeup_sub{1}";
  // Both payment names of this event keep the plain name and add an ending, as in
  // "level_4_timeup_sub2_rv", instead of starting with the kind of payment.
  static constexpr char timeup_rv[] = "level_{0}_timeup_sub{1}_rv";
  // Here the text itself says "ticked", unlike the names that begin with "ticket_boost", so a
  // search for "ticket" misses it.
  static constexpr char timeup_ticked[] = "level_{0}_timeup_sub{1}_ticked";
  // A different text from `retry`, so the two are counted apart.
  static constexpr char timeup_retry[] = "level_{0}_timeup_retry_sub{1}";
  // The payment texts say "tu_retry" where the plain one says "timeup_retry"; a search for
  // "timeup" doesn't find them.
  static constexpr char timeup_retry_rv[] = "ad_rewarded_boost_tu_retry_lv_{0}_{1}";
  static constexpr char timeup_retry_ticked[] = "ticket_boost_tu_retry_lv_{0}_{1}";
  static constexpr char timeup_bonus60[] = "level_{0}_timeup_bonus60_sub{1}";
  // The payment texts say "60sec" and the plain one "bonus60".
  static constexpr char timeup_bonus60_rv[] = "ad_rewarded_boost_tu_60sec_lv_{0}_{1}";
  static constexpr char timeup_bonus60_ticked[] = "ticket_boost_tu_60sec_lv_{0}_{1}";
  // Begins with the whole of the filled `timeup_bonus60`, so reports have to compare full names,
  // not beginnings.
  static constexpr char timeup_bonus60_hardleveloffer[] = "level_{0}_timeup_bonus60_sub{1}_hardleveloffer";
  static constexpr char success[] = "level_{0}_success_sub{1}";

  // Level counters and milestones.
  static constexpr char game_level_start[] = "game_level_start";
  // Carries the level in its name, as in "level_start_4". `level_start` below has a fixed name and
  // gets its number as a parameter.
  static constexpr char level_start_x[] = "level_start_{0}";
  static constexpr char game_level_complete[] = "game_level_complete";
  static constexpr char level_complete_x[] = "level_complete_{0}";
  static constexpr char game_level_fail[] = "game_level_fail";
  static constexpr char claim_reward[] = "level_{0}_claim_reward";
  // The level stands in the middle, as in "level_4_fail", unlike in `level_start_x` and
  // `level_complete_x`, where it comes last.
  static constexpr char level_x_fail[] = "level_{0}_fail";
  // Firebase tells capitals from small letters in event names, so the "IS" has to stay as it is.
  static constexpr char end_game_IS[] = "level_{0}_end_game_IS";
  // `LogLevelQuit` adds an ending from the second quit on, so this template leads to six names for
  // a level: the plain one, "_2" to "_5" and "_alot".
  static constexpr char level_quit[] = "level_{0}_quit";
  // Sent with the parameter "level", which holds the stage counted through all levels and not the
  // level number that {0} stands for elsewhere.
  static constexpr char level_start[] = "level_start";
  // Has the same "level" parameter as `level_start`, and the time played.
  static constexpr char level_complete[] = "level_complete";
  static constexpr char level_achieved[] = "level_achieved";
  // Goes out with the stage's running count of failures as "failcount".
  static constexpr char level_fail[] = "level_fail";

  // Loading, ads and purchases. The placeholder is the ad's placement.
  static constexpr char loading_start[] = "loading_start";
  static constexpr char loading_finish[] = "loading_finish";
  // Needs `Format` with the placement: "home" gives "ad_interstitial_home". `FormatForStage` would
  // put the level number there.
  static constexpr char ad_interstitial_x[] = "ad_interstitial_{0}";
  static constexpr char inters_show[] = "inters_show";
  static constexpr char inters_displayed[] = "inters_displayed";
  static constexpr char rewarded_show[] = "rewarded_show";
  static constexpr char rewarded_displayed[] = "rewarded_displayed";
  static constexpr char purchase[] = "purchase";

  // Pre-level booster payments.
  static constexpr char level_bomb_rv[] = "ad_rewarded_boost_bomb_lv_{0}_{1}";
  // Takes level and stage like the in-level payments, so `FormatForStage` fills it:
  // "ticket_boost_bomb_lv_4_2".
  static constexpr char level_bomb_ticket[] = "ticket_boost_bomb_lv_{0}_{1}";
  static constexpr char level_lightning_rv[] = "ad_rewarded_boost_lightning_lv_{0}_{1}";
  static constexpr char level_lightning_ticket[] = "ticket_boost_lightning_lv_{0}_{1}";

  // Rewards outside the levels.
  static constexpr char claim_login_bonus[] = "claim_login_bonus";
  static constexpr char ad_rewarded_login_bonus[] = "ad_rewarded_login_bonus";
  // The skin payments are fixed names without a skin id, in contrast to `impression_skin_hat_x`
  // and its like.
  static constexpr char ad_rewarded_skin_hat[] = "ad_rewarded_skin_hat";
  static constexpr char ticket_skin_hat[] = "ticket_skin_hat";
  static constexpr char ad_rewarded_skin_screw[] = "ad_rewarded_skin_screw";
  static constexpr char ticket_skin_screw[] = "ticket_skin_screw";
  static constexpr char ad_rewarded_skin_bg[] = "ad_rewarded_skin_bg";
  static constexpr char ticket_skin_bg[] = "ticket_skin_bg";
  static constexpr char ad_rewarded_shop_free_ticket[] = "ad_rewarded_shop_free_ticket";
  // Contains the whole name above, so the two can only be told apart by comparing full names.
  static constexpr char ad_rewarded_shop_free_ticket_2nd[] = "ad_rewarded_shop_free_ticket_2nd";

  // Impressions. The placeholder is a skin id.
  static constexpr char impression_home_play[] = "impression_home_play";
  static constexpr char impression_home_build[] = "impression_home_build";
  static constexpr char impression_home_daily_login[] = "impression_home_daily_login";
  static constexpr char impression_home_vip[] = "impression_home_vip";
  static constexpr char impression_home_noads[] = "impression_home_noads";
  static constexpr char impression_home_noads_removeads[] = "impression_home_noads_removeads";
  static constexpr char impression_home_noads_removeads_bundle[] = "impression_home_noads_removeads_bundle";
  static constexpr char impression_home_starter_pack[] = "impression_home_starter_pack";
  static constexpr char impression_home_ticket[] = "impression_home_ticket";
  static constexpr char impression_popup_removeads[] = "impression_popup_removeads";
  static constexpr char impression_popup_removeads_bundle[] = "impression_popup_removeads_bundle";
  static constexpr char impression_popup_starter_pack[] = "impression_popup_starter_pack";
  // The number belongs to the fixed name and is no placeholder; another number needs a constant of
  // its own. The same goes for the shop and time-up variants.
  static constexpr char impression_popup_vip_3[] = "impression_popup_vip_3";
  static constexpr char impression_popup_vip_7[] = "impression_popup_vip_7";
  static constexpr char impression_popup_vip_30[] = "impression_popup_vip_30";
  static constexpr char impression_shop[] = "impression_shop";
  static constexpr char impression_skin[] = "impression_skin";
  static constexpr char impression_home[] = "impression_home";
  static constexpr char impression_shop_starterpack[] = "impression_shop_starterpack";
  static constexpr char impression_shop_removeads[] = "impression_shop_removeads";
  static constexpr char impression_shop_removeads_bundle[] = "impression_shop_removeads_bundle";
  // The pack numbers are written out as well, so a further pack needs another constant.
  static constexpr char impression_shop_pack1[] = "impression_shop_pack1";
  static constexpr char impression_shop_pack2[] = "impression_shop_pack2";
  static constexpr char impression_shop_pack3[] = "impression_shop_pack3";
  static constexpr char impression_shop_pack4[] = "impression_shop_pack4";
  static constexpr char impression_shop_pack5[] = "impression_shop_pack5";
  static constexpr char impression_shop_pack6[] = "impression_shop_pack6";
  static constexpr char impression_shop_vip_3[] = "impression_shop_vip_3";
  static constexpr char impression_shop_vip_7[] = "impression_shop_vip_7";
  static constexpr char impression_shop_vip_30[] = "impression_shop_vip_30";
  static constexpr char impression_pack_hardlevel[] = "impression_pack_hardlevel";
  static constexpr char impression_timeup_vip_3[] = "impression_timeup_vip_3";
  static constexpr char impression_timeup_vip_7[] = "impression_timeup_vip_7";
  static constexpr char impression_timeup_vip_30[] = "impression_timeup_vip_30";
  // From here to the bundle below, the constants say "level_complete" and the texts "lv_complete".
  static constexpr char impression_level_complete_starter_pack[] = "impression_lv_complete_starter_pack";
  static constexpr char impression_level_complete_removeads[] = "impression_lv_complete_removeads";
  // The text has 39 characters, within the 40 that Firebase allows for an event name; with "level"
  // written out it would have 42.
  static constexpr char impression_level_complete_removeads_bundle[] =
      "impression_lv_complete_removeads_bundle";
  // To be filled by `Format` with the skin's id: 7 gives "impression_skin_hat_7". `FormatForStage`
  // would report the level as if it were a skin.
  static constexpr char impression_skin_hat_x[] = "impression_skin_hat_{0}";
  static constexpr char impression_skin_screw_x[] = "impression_skin_screw_{0}";
  static constexpr char impression_skin_bg_x[] = "impression_skin_bg_{0}";
  static constexpr char impression_play_booster_lightning[] = "impression_play_booster_lightning";
  static constexpr char impression_play_booster_bomb[] = "impression_play_booster_bomb";
  // The same two boosters as above under another prefix, which keeps the two sets of impressions
  // apart.
  static constexpr char impression_tryagain_booster_lightning[] = "impression_tryagain_booster_lightning";
  static constexpr char impression_tryagain_booster_bomb[] = "impression_tryagain_booster_bomb";
  // Sent exactly as spelled, "poup" included, so reports have to look for that form.
  static constexpr char impression_poup_ticket_ingame[] = "impression_poup_ticket_ingame";
  // The booster impressions have neither level nor stage in their names, unlike the payments for
  // the same boosters.
  static constexpr char impression_booster_undo[] = "impression_booster_undo";
  static constexpr char impression_booster_retry[] = "impression_booster_retry";
  static constexpr char impression_booster_unscrew[] = "impression_booster_unscrew";
  static constexpr char impression_booster_hammer[] = "impression_booster_hammer";
  static constexpr char impression_booster_bonushole[] = "impression_booster_bonushole";
  static constexpr char impression_booster_timeup_retry[] = "impression_booster_timeup_retry";
  static constexpr char impression_booster_timeup_bonus60[] = "impression_booster_timeup_bonus60";

  // Attribution. An event whose token is empty is not sent.
  static constexpr char af_inters_show[] = "af_inters_show";
  // In the names that begin with "af_", text and constant are the same word for word.
  static constexpr char af_inters_displayed[] = "af_inters_displayed";
  static constexpr char af_rewarded_show[] = "af_rewarded_show";
  static constexpr char af_rewarded_displayed[] = "af_rewarded_displayed";
  static constexpr char af_purchase[] = "af_purchase";
  static constexpr char af_content_id[] = "af_content_id";
  static constexpr char af_purchase_orders[] = "af_purchase_orders";
  static constexpr char af_currency_code[] = "af_currency_code";
  static constexpr char af_level_start[] = "af_level_start";
  static constexpr char af_level_achieved[] = "af_level_achieved";
  static constexpr char af_level_fail[] = "af_level_fail";
  // The constants that begin with "aj_" stand for tokens, not readable names. These are fixed when
  // the program is built; `aj_purchase` alone gets its value during the run.
  static constexpr char aj_inters_show[] = "";
  static constexpr char aj_inters_displayed[] = "";
  static constexpr char aj_rewarded_show[] = "";
  static constexpr char aj_rewarded_displayed[] = "";
  static constexpr char aj_level_start[] = "";
  static constexpr char aj_level_achieved[] = "";
  static constexpr char aj_level_fail[] = "";
  static constexpr char aj_content_id[] = "";
  static constexpr char aj_purchase_orders[] = "";
  static constexpr char aj_currency_code[] = "";
  // The attribution service's token for a purchase, from the settings.
  static inline PerRun<std::string> aj_purchase;
};

}  // namespace pinfall
