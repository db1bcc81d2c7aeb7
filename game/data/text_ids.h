#pragma once

// The ids of the captions a player reads, as the string tables
// (content/strings/<language>.json) name them. Layouts, screens and tests use
// these constants, never the ids' spelling, and every table has a text for
// each (the test StringTables checks both ways).
//
//   text.SetTextId(text_id::kPlay);
//   text.SetTextId(text_id::kLevel, {shownLevel});   // "Level {0}"
namespace text_id {

// --- said in many places
inline constexpr const char* kOk = "common.ok";
inline constexpr const char* kYes = "common.yes";
inline constexpr const char* kNo = "common.no";
inline constexpr const char* kClose = "common.close";
// "Level {0}": the level as the player counts it.
inline constexpr const char* kLevel = "common.level";
// "+{0}": an amount of coins paid.
inline constexpr const char* kAmount = "common.amount";
inline constexpr const char* kLoading = "common.loading";
inline constexpr const char* kLoadingOverlay = "common.loading_overlay";
inline constexpr const char* kRetry = "common.retry";
// On a video offer's plate while no video can be shown.
inline constexpr const char* kNoVideo = "common.no_video";

// --- the home screen
inline constexpr const char* kHomeLevel = "home.level";
inline constexpr const char* kPlay = "home.play";

// --- the fight
inline constexpr const char* kBossFight = "hud.boss_fight";
inline constexpr const char* kTapToPlay = "hud.tap_to_play";
inline constexpr const char* kCheatWin = "hud.win";
inline constexpr const char* kCheatLose = "hud.lose";
inline constexpr const char* kHintWalk = "hint.walk";
inline constexpr const char* kHintAim = "hint.aim";
inline constexpr const char* kHintDodge = "hint.dodge";

// --- pause and settings
inline constexpr const char* kPaused = "pause.title";
inline constexpr const char* kResume = "pause.resume";
inline constexpr const char* kHome = "pause.home";
inline constexpr const char* kSettings = "settings.title";
inline constexpr const char* kSound = "settings.sound";
inline constexpr const char* kVibration = "settings.vibration";
// The calmer mode's switch, naming its state.
inline constexpr const char* kCalmerOn = "settings.calmer_on";
inline constexpr const char* kCalmerOff = "settings.calmer_off";
inline constexpr const char* kLanguage = "settings.language";
inline constexpr const char* kPrivacyPolicy = "settings.policy";
inline constexpr const char* kSupport = "settings.support";
inline constexpr const char* kRateUs = "settings.rate_us";

// --- the shop, the loadout and the coins
inline constexpr const char* kSkins = "shop.skins";
inline constexpr const char* kPets = "shop.pets";
inline constexpr const char* kTry = "shop.try";
inline constexpr const char* kBuy = "shop.buy";
inline constexpr const char* kBoss = "loadout.boss";
inline constexpr const char* kMiniBoss = "loadout.mini_boss";
inline constexpr const char* kEnemy = "loadout.enemy";
inline constexpr const char* kFreeStart = "loadout.free";
inline constexpr const char* kTwoBombStart = "loadout.two_bombs";
inline constexpr const char* kIceSkillStart = "loadout.bomb_and_ice";
inline constexpr const char* kFireSkillStart = "loadout.bomb_and_fire";
// "next: Boss at level {0}": one sentence a kind, worded as each language will.
inline constexpr const char* kNextBoss = "loadout.next_boss";
inline constexpr const char* kNextMiniBoss = "loadout.next_mini_boss";
inline constexpr const char* kNotEnoughCoins = "coins.not_enough";
inline constexpr const char* kVideoOffer = "coins.video_offer";
inline constexpr const char* kWatchVideo = "coins.watch_video";
inline constexpr const char* kEnoughCoins = "coins.enough";
// "You have {0} of the {1} coins": the balance, then the price.
inline constexpr const char* kCoinsOfPrice = "coins.balance";
inline constexpr const char* kBackToBuy = "coins.back_to_buy";

// --- a level's end
inline constexpr const char* kLevelComplete = "win.title";
inline constexpr const char* kGet = "win.get";
inline constexpr const char* kNext = "win.next";
inline constexpr const char* kLevelFailed = "lose.title";
inline constexpr const char* kNoThanks = "lose.no_thanks";
inline constexpr const char* kLuckySpin = "spin.title";
inline constexpr const char* kSpin = "spin.spin";
inline constexpr const char* kYouWon = "spin.you_won";
inline constexpr const char* kNewSkin = "spin.new_skin";
inline constexpr const char* kTapToContinue = "spin.tap_to_continue";
inline constexpr const char* kUnlocked = "unlock.message";

// --- messages
inline constexpr const char* kQuitQuestion = "exit.question";
inline constexpr const char* kUpdateMessage = "update.message";
inline constexpr const char* kUpdateNow = "update.now";
inline constexpr const char* kRateTitle = "rate.title";
inline constexpr const char* kRateFive = "rate.five";
inline constexpr const char* kRateLater = "rate.later";

// --- the admin popup
inline constexpr const char* kAdmin = "admin.title";
inline constexpr const char* kAdminPrompt = "admin.prompt";
inline constexpr const char* kPassword = "admin.password";
inline constexpr const char* kAdminMode = "admin.mode";
inline constexpr const char* kLogin = "admin.login";
inline constexpr const char* kAdminVideo = "admin.video";
inline constexpr const char* kWrongPassword = "admin.wrong_password";

// Every id above, for the checks that each table has a text for each.
inline constexpr const char* kAll[] = {
    kOk,
    kYes,
    kNo,
    kClose,
    kLevel,
    kAmount,
    kLoading,
    kLoadingOverlay,
    kRetry,
    kNoVideo,
    kHomeLevel,
    kPlay,
    kBossFight,
    kTapToPlay,
    kCheatWin,
    kCheatLose,
    kHintWalk,
    kHintAim,
    kHintDodge,
    kPaused,
    kResume,
    kHome,
    kSettings,
    kSound,
    kVibration,
    kCalmerOn,
    kCalmerOff,
    kLanguage,
    kSkins,
    kPets,
    kTry,
    kBuy,
    kBoss,
    kMiniBoss,
    kEnemy,
    kFreeStart,
    kTwoBombStart,
    kIceSkillStart,
    kFireSkillStart,
    kNextBoss,
    kNextMiniBoss,
    kNotEnoughCoins,
    kVideoOffer,
    kWatchVideo,
    kEnoughCoins,
    kCoinsOfPrice,
    kBackToBuy,
    kLevelComplete,
    kGet,
    kNext,
    kLevelFailed,
    kNoThanks,
    kLuckySpin,
    kSpin,
    kYouWon,
    kNewSkin,
    kTapToContinue,
    kUnlocked,
    kQuitQuestion,
    kUpdateMessage,
    kUpdateNow,
    kRateTitle,
    kRateFive,
    kRateLater,
    kAdmin,
    kAdminPrompt,
    kPassword,
    kAdminMode,
    kLogin,
    kAdminVideo,
    kWrongPassword,
    kPrivacyPolicy,
    kSupport,
    kRateUs,
};

}  // namespace text_id
