/*
 * Holds the names that popup code shares: the container object, the resource folder and the
 * template names. A caller picks a name from one of the two catalogues and PopupPath turns it into
 * a resource path, while the search for the topmost open popup finds the container by the same
 * constant. The names are plain strings that nothing here checks, so a misspelt one still
 * compiles.
 */
#pragma once

#include <string>
#include <string_view>

// The object a screen's popups open under when no parent is given, and the
// name of the resource folder their templates are registered in.
inline constexpr const char* kPopupContainer = "Popups";

// The resource path of the popup template `name`: "Popups/" + name.
inline std::string PopupPath(std::string_view name) {
  // The name is appended as given: PausePopup becomes Popups/PausePopup, and an empty name gives
  // just Popups/ with no error. A null pointer must not be passed, since building a string_view
  // from one is undefined.
  std::string path(kPopupContainer);
  path += '/';
  path += name;
  return path;
}

// Template names of the game's popups, each under PopupPath.
struct POPUP_NAME {
  static constexpr const char* GameWin = "GameWinPopup";
  static constexpr const char* GameLose = "GameLosePopup";
  static constexpr const char* Admin = "AdminPopup";
  static constexpr const char* InGameShop = "InGameShopPopup";
  // Same text as CONFIG_POPUP::Setting_Popup, and Pause matches CONFIG_POPUP::Pause_Popup, so each
  // pair leads to one path; change both sides together.
  static constexpr const char* Setting = "SettingPopup";
  static constexpr const char* Pause = "PausePopup";
  static constexpr const char* ShowEnoughCurrency = "ShowEnoughCurrency";
  static constexpr const char* ShowTapCurrency = "ShowTapCurrency";
  static constexpr const char* LuckySpin = "LuckySpinPopup";
  static constexpr const char* BuyItem = "BuyItemPopup";
};

// The framework's catalogue of popup template names; the game opens only some.
struct CONFIG_POPUP {
  static constexpr const char* RATEUS = "RateUsPopup";
  static constexpr const char* Setting_Popup = "SettingPopup";
  static constexpr const char* DailyGift_Popup = "DailyGiftPopup";
  static constexpr const char* FreeGift_Popup = "FreeGiftPopup";
  static constexpr const char* Pause_Popup = "PausePopup";
  static constexpr const char* Message_Popup = "MessagePopup";
  static constexpr const char* TutorialFinishPopup = "TutorialFinishPopup";
  static constexpr const char* OnGamePickItem_Popup = "OnGamePickItemPopup";
  static constexpr const char* Continue_Popup = "ContinuePopup";
  static constexpr const char* BossReward_Popup = "BossRewardPopup";
  static constexpr const char* UnlockCharacter_Popup = "UnlockCharacterPopup";
  static constexpr const char* TripleMoney_Popup = "TripleMoneyPopup";
  static constexpr const char* Update_Popup = "UpdatePopup";
  static constexpr const char* NeedCurrency_Popup = "NeedCurrencyPopup";
  static constexpr const char* LANGUAGESELECTION = "LanguageSelection";
  static constexpr const char* TIPS = "Tips";
  static constexpr const char* FREEVIDEO = "FreeVideo";
  static constexpr const char* CREDIT = "Credit";
  static constexpr const char* FORCEUPDATE = "ForceUpdate";
  static constexpr const char* CHARACTERLIST = "CharacterList";
  static constexpr const char* DEVINFO = "DevInfo";
  static constexpr const char* ACHIEVEMENTS = "Achievements";
  static constexpr const char* MOREFILTER = "MoreFilter";
  static constexpr const char* SONGDETAILS = "SongDetails";
  static constexpr const char* PERMISSIONNEEDED = "PermissionNeeded";
  static constexpr const char* LEADERBOARD = "LeaderBoard";
  static constexpr const char* SMALLMESSAGEPOPUP = "SmallMessagePopup";
  // This name and GachaPopUp have a capital U, unlike SmallMessagePopup; the spelling goes into
  // the path unchanged.
  static constexpr const char* EXITPOPUP = "ExitPopUp";
  static constexpr const char* GACHAPOPUP = "GachaPopUp";
  static constexpr const char* RATEUSNEW = "RateUsNew";

  // A sentence to show the player, not a template name, so it does not belong in PopupPath.
  static constexpr const char* SuggestInternet = "Turn on the network for a better experience!";
};
