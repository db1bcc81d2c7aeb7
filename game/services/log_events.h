/*
 * Holds the texts that name analytics events and their parameters. OnGameAnalytic passes session
 * event names to AnalyticHelper::LogEvent and uses the level name as a key in EventParams; the
 * text then goes unchanged through the queue to the analytics service. The string on the right is
 * what gets sent, so editing it changes the reported name, while renaming a constant affects only
 * the code that refers to it.
 */
#pragma once

// The analytics event vocabulary: event and parameter names, as sent. Names
// that no code sends are reserved, kept so the vocabulary stays whole.

// The game-session events and their parameter names.
struct LOG_ONGAME {
  static constexpr const char* stage = "stage";
  // The one key OnGameAnalytic sets, filled with the current level: at level 4 its events carry
  // level = 4, widened to 64 bits when queued.
  static constexpr const char* level = "level";
  // LogGameOver and LogGameClear take a timer but add no entry under this key.
  static constexpr const char* time = "time";
  static constexpr const char* hero_id = "hero_id";
  static constexpr const char* hero_using = "hero_using";
  static constexpr const char* game_prepare = "game_prepare";
  static constexpr const char* game_start = "game_start";
  static constexpr const char* game_over = "game_over";
  static constexpr const char* game_clear = "game_clear";
  static constexpr const char* game_revival = "game_revival";
  static constexpr const char* game_play_level = "game_play_level";
};

struct LOG_APP {
  // Constant and text differ: the name to look for in reports is first_visit.
  static constexpr const char* first_open = "first_visit";
  static constexpr const char* open_game = "open_game";
  static constexpr const char* version = "version";
};

// The ad events. The names without an ending double as the placement labels
// the ad manager passes to the telemetry log.
struct LOG_AD {
  static constexpr const char* iad_pause_retry = "iad_pause_retry";
  static constexpr const char* iad_pause_home = "iad_pause_home";
  static constexpr const char* iad_game_lose = "iad_game_lose";
  static constexpr const char* iad_game_win = "iad_game_win";
  static constexpr const char* iad_request = "iad_request";
  static constexpr const char* iad_success = "iad_success";
  // The spelling is part of the name, here and in the rad_ counterpart; another spelling would
  // count as a different event.
  static constexpr const char* iad_not_availiable = "iad_not_availiable";
  static constexpr const char* rad_request = "rad_request";
  static constexpr const char* rad_complete = "rad_complete";
  static constexpr const char* rad_not_availiable = "rad_not_availiable";
  // The text is iad_fail, so searching reported events for iad_remove does not find this one.
  static constexpr const char* iad_remove = "iad_fail";
  static constexpr const char* rad_hack_request = "rad_hack_request";
  static constexpr const char* rad_hack_complete = "rad_hack_complete";
  static constexpr const char* rad_hack_fail = "rad_hack_fail";

  // This block and the next five each have a bare label plus _request, _complete and _fail forms
  // of the same stem.
  static constexpr const char* rad_h_currency = "rad_h_currency";
  static constexpr const char* rad_h_currency_request = "rad_h_currency_request";
  static constexpr const char* rad_h_currency_complete = "rad_h_currency_complete";
  static constexpr const char* rad_h_currency_fail = "rad_h_currency_fail";

  static constexpr const char* rad_shop_try = "rad_shop_try";
  static constexpr const char* rad_shop_try_request = "rad_shop_try_request";
  static constexpr const char* rad_shop_try_complete = "rad_shop_try_complete";
  static constexpr const char* rad_shop_try_fail = "rad_shop_try_fail";

  static constexpr const char* rad_shop_buy = "rad_shop_buy";
  static constexpr const char* rad_shop_buy_request = "rad_shop_buy_request";
  static constexpr const char* rad_shop_buy_complete = "rad_shop_buy_complete";
  static constexpr const char* rad_shop_buy_fail = "rad_shop_buy_fail";

  static constexpr const char* rad_gw_collect = "rad_gw_collect";
  static constexpr const char* rad_gw_collect_request = "rad_gw_collect_request";
  static constexpr const char* rad_gw_collect_complete = "rad_gw_collect_complete";
  static constexpr const char* rad_gw_collect_fail = "rad_gw_collect_fail";

  static constexpr const char* rad_gw_unlock = "rad_gw_unlock";
  static constexpr const char* rad_gw_unlock_request = "rad_gw_unlock_request";
  static constexpr const char* rad_gw_unlock_complete = "rad_gw_unlock_complete";
  static constexpr const char* rad_gw_unlock_fail = "rad_gw_unlock_fail";

  static constexpr const char* rad_try_character = "rad_try_character";
  static constexpr const char* rad_try_character_request = "rad_try_character_request";
  static constexpr const char* rad_try_character_complete = "rad_try_character_complete";
  static constexpr const char* rad_try_character_fail = "rad_try_character_fail";

  // This group has no bare label, only the three outcome forms.
  static constexpr const char* rad_revived_request = "rad_revived_request";
  static constexpr const char* rad_revived_complete = "rad_revived_complete";
  static constexpr const char* rad_revived_fail = "rad_revived_fail";
};
