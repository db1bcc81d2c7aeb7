#pragma once

// The game's shared text constants: preference keys, collision tags, animation
// parameter names and a few display texts. The game compares and writes these
// exact strings.
struct USER_DATA {
  // --- preference keys of UserData
  static constexpr const char* Currency = "User_Data_Currency";
  static constexpr const char* CurrentLevel = "User_Data_CurrentLevel";
  static constexpr const char* ClearedLevel = "User_Data_ClearedLevel";
  static constexpr const char* UnlockReward = "User_Data_UnlockReward";
  static constexpr const char* TimeSawReward = "TimeSawAds";
  static constexpr const char* TimeSkill = "TimeSkill";
  static constexpr const char* TimeBombIceSkill = "TimeBombIceSkill";
  static constexpr const char* TimeBombFireSkill = "TimeBombFireSkill";
  static constexpr const char* CurrentBG = "User_Data_CurrentBG";
  static constexpr const char* CurrentFLoor = "User_Data_CurrentFloor";
  static constexpr const char* TimeBlade = "TimeBlade";
  static constexpr const char* TimeSuggestJumpHead = "TimeSuggestJumpHead";
  static constexpr const char* Tuto1 = "Tuto1";
  static constexpr const char* Tuto2 = "Tuto2";
  // The first level's walk-through captions have run their course.
  static constexpr const char* FirstLevelHintShown = "User_Data_FirstLevelHintShown";
  // --- equipped item per category (read and written by the item catalogue)
  static constexpr const char* UsedSkin = "User_Data_UsedSkin";
  // The used-item keys hold an item id, not an ownership state; ownership sits under a separate
  // key for each item, built from its class name and id.
  static constexpr const char* UsedHat = "User_Data_UsedHat";
  static constexpr const char* UsedPet = "User_Data_UsedPet";
  static constexpr const char* UsedEmoji = "User_Data_UsedEmoji";
  static constexpr const char* UsedWeapon = "User_Data_UsedWeapon";

  // --- collision tags
  static constexpr const char* TagBomb = "Bomb";
  // The capital G is part of the tag, so an object tagged with another spelling does not match.
  static constexpr const char* TagBackGround = "BackGround";
  static constexpr const char* TagBorderL = "BorderL";
  static constexpr const char* TagBorderR = "BorderR";
  static constexpr const char* TagPlayer = "Player";
  static constexpr const char* TagEnemy = "Enemy";
  static constexpr const char* TagCollector = "Collector";
  static constexpr const char* TagCheckCurrency = "CheckCurrency";
  static constexpr const char* TagTuto = "Tuto";

  // --- animation parameters (bool unless noted)
  static constexpr const char* AnimModelIdle = "Idle";
  static constexpr const char* AnimModelRun = "Run";
  static constexpr const char* AnimModelJump = "Jump";
  static constexpr const char* AnimModelDance = "Windance";
  static constexpr const char* AnimModelLoser = "Loser";
  static constexpr const char* AnimModelVictory = "Victory";
  static constexpr const char* AnimModelLeftFoot = "LeftFoot";
  static constexpr const char* AnimModelRightFoot = "RightFoot";
  static constexpr const char* AnimJumpStartAtt = "JumpStartAtt";
  static constexpr const char* AnimDeath = "Death";
  static constexpr const char* AnimChangeSkin = "ChangeSkin";
  static constexpr const char* AnimGetObject = "GetObject";
  static constexpr const char* AnimThrowObject = "ThrowObject";
  static constexpr const char* AnimHit = "Hit";
  static constexpr const char* Skill = "Skill";      // the boss's skill animation; also a collision tag
  static constexpr const char* AnimAxisX = "AxisX";  // float: horizontal movement input
  // This and the next text end in an underscore, which is part of the string.
  static constexpr const char* AnimAngryEmoji = "Angry_";
  static constexpr const char* AnimSadEmoji = "Sad_";
  static constexpr const char* AnimDrain = "Drain";

  // --- display texts and other constants
  static constexpr const char* Level = "Level ";
  static constexpr const char* Boss = "Boss";
  static constexpr const char* MiniBoss = "Mini Boss";
  static constexpr const char* SymbolPrefixAdd = "+";
  static constexpr const char* NotifyDrainBoss = "Can't use this Boss";
  static constexpr const char* TimeBombSkill = "TimeBombSkill";
};

// The preference keys of GlobalData (device settings).
struct GLOBAL_DATA {
  static constexpr const char* IsAdmin = "Global_Data_IsAdmin";
  static constexpr const char* IsFirstOpen = "Global_Data_IsFirstOpen";
  static constexpr const char* IsSoundOn = "Global_Data_IsSoundOn";
  static constexpr const char* IsVibrate = "Global_Data_IsVibrate";
  static constexpr const char* IsSetupNotification = "Global_Data_IsSetupNotification";
  // The calmer mode of the settings: no camera shake, a soft tint for a hit
  // instead of the white flash, slower coin bursts.
  static constexpr const char* IsCalmerMode = "Global_Data_IsCalmerMode";
};
