/*
 * Gathers the texts of analytics events, parameters and values as constants, so that callers share
 * one spelling. `AnalyticService` sends some of them as they stand and completes others with a
 * suffix. Being `constexpr` members, they are implicitly inline, and several sources can include
 * them without a definition elsewhere. A constant can be renamed freely, but a changed text counts
 * as a different event for whoever receives it.
 */
#pragma once

// Names that the analytics services' dashboards know, beside the game's own catalogue.

namespace pinfall {

struct TrackingParam {
  static constexpr char reward_source[] = "reward_source";
};

struct TrackingValue {
  static constexpr char Revive[] = "Revive";
  static constexpr char Unlock[] = "Unlock";
  static constexpr char Continue[] = "Continue";
};

// These texts hold only lower-case letters, digits and underscores, so `ValidateEventName` passes
// them unchanged.
struct TrackingName {
  static constexpr char videoads_show_ready[] = "videoads_show_ready";
  static constexpr char videoads_show_not_ready[] = "videoads_show_not_ready";
  static constexpr char videoads_show_failed[] = "videoads_show_failed";
  static constexpr char videoads_show[] = "videoads_show";
  static constexpr char videoads_finish[] = "videoads_finish";
  static constexpr char videoads_click[] = "videoads_click";
  static constexpr char fullads_show_ready[] = "fullads_show_ready";
  // Written "notready", while the video event has "not_ready"; one name cannot be made from the
  // other by swapping the prefix.
  static constexpr char fullads_show_notready[] = "fullads_show_notready";
  static constexpr char fullads_show_failed[] = "fullads_show_failed";
  static constexpr char fullads_show[] = "fullads_show";
  static constexpr char fullads_finish[] = "fullads_finish";
  static constexpr char fullads_click[] = "fullads_click";
  // A prefix, to which `BuyPack_` appends the end of the pack's id.
  static constexpr char buy_pack_[] = "buy_pack_";
  static constexpr char D0_FIRST_OPEN[] = "d0_first_open";
  static constexpr char Rating[] = "rating";
  static constexpr char open_app[] = "open_app";
  static constexpr char play_level[] = "play_level";
  static constexpr char lose_level[] = "lose_level";
  static constexpr char win_level[] = "win_level";
  static constexpr char remove_ad_d[] = "remove_ad_d";
  static constexpr char remove_ad_d4_d9[] = "remove_ad_d4_d9";
  static constexpr char remove_ad_more_than_d9[] = "remove_ad_more_than_d9";
  static constexpr char buy_remove_ad_home[] = "buy_remove_ad_home";
  static constexpr char buy_remove_ad_endgame[] = "buy_remove_ad_endgame";
  static constexpr char buy_remove_ad_from_pack[] = "buy_remove_ad_from_pack";
  static constexpr char watch_inter_[] = "watch_inter_";
  static constexpr char watch_rw_[] = "watch_rw_";
};

struct AppsflyerEvent {
  static constexpr char af_inters_ad_eligible[] = "af_inters_ad_eligible";
  // The text differs from the constant's name here and in several entries below, so search
  // received events by the text.
  static constexpr char af_inters_api_called[] = "inter_attempt";
  static constexpr char af_inters_displayed[] = "af_inters";
  static constexpr char af_AOA_displayed[] = "af_AOA";
  static constexpr char af_rewarded_ad_eligible[] = "af_rewarded_ad_eligible";
  static constexpr char af_rewarded_api_called[] = "reward_attempt";
  static constexpr char af_rewarded_ad_displayed[] = "af_rewarded";
  static constexpr char af_purchase[] = "af_purchase";

  // Parameter keys, kept apart from the event names above.
  struct Param {
    static constexpr char af_revenue[] = "af_revenue";
    static constexpr char af_currency[] = "af_currency";
    static constexpr char af_quantity[] = "af_quantity";
    static constexpr char af_content_id[] = "af_content_id";
    static constexpr char af_order_id[] = "af_order_id";
    static constexpr char af_receipt_id[] = "af_receipt_id";
  };
};

}  // namespace pinfall
