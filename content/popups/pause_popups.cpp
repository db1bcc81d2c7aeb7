#include "content/popups/pause_popups.h"

#include <string>

#include "content/names/pause_names.h"
#include "content/ui_kit.h"
#include "content/ui_style.h"
#include "engine/runtime/runtime.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_names.h"
#include "game/data/text_ids.h"
#include "game/screens/language_selection_popup.h"
#include "game/screens/pause_popup.h"
#include "game/screens/setting_popup.h"

namespace content {

namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::Vec2;
using ZKSDK::UI::PopUpAnimate;

constexpr int kTitleFont = 76;
constexpr int kLabelFont = 44;
constexpr float kSettingSide = 190.0f;
constexpr Vec2 kActionSize{580.0f, 130.0f};
constexpr Vec2 kLinkSize{580.0f, 104.0f};
constexpr Vec2 kLanguageButton{420.0f, 120.0f};
// The list of languages: the height of each language's row.
constexpr float kLanguageRow = 150.0f;

// A settings button: its own image is the sprite that shows the setting, and
// it takes the touch; the caption under it names the setting.
engine::Button& SettingButton(Runtime& rt, SceneObject& window, const char* name, Vec2 at, const char* sprite,
                              const char* caption) {
  SceneObject& o = ui::Centred(rt, window, name, at, {kSettingSide, kSettingSide});
  ui::AddImage(o, sprite, ui::palette::kPaper, true);
  auto& button = o.AddComponent<engine::Button>();
  ui::Caption(rt, window, std::string(name) + "Caption", {at.x, at.y - kSettingSide / 2 - 40}, {320, 60}, caption,
              kLabelFont, ui::palette::kInk);
  return button;
}

// The sound and vibration buttons side by side at height `y`, each showing
// its "on" sprite until the popup shows the stored settings.
void BuildToggles(Runtime& rt, SceneObject& window, float y, SoundVibrationToggles& toggles) {
  toggles.sprMusicOn = ui::sprite::kSoundOn;
  toggles.sprMusicOff = ui::sprite::kSoundOff;
  toggles.sprVibrateOn = ui::sprite::kVibrateOn;
  toggles.sprVibrateOff = ui::sprite::kVibrateOff;
  toggles.btnMusic =
      &SettingButton(rt, window, names::sound_toggles::kMusic, {-160, y}, toggles.sprMusicOn.c_str(), text_id::kSound);
  toggles.btnVibrate = &SettingButton(rt, window, names::sound_toggles::kVibrate, {160, y},
                                      toggles.sprVibrateOn.c_str(), text_id::kVibration);
}

engine::Button& ActionButton(Runtime& rt, SceneObject& window, const char* name, float y, const char* label,
                             const engine::Color& color) {
  return ui::WideButton(rt, ui::Centred(rt, window, name, {0, y}, kActionSize), label, color);
}

SceneObject& BuildPausePopup(Runtime& rt, SceneObject* parent) {
  ui::Dialog d = ui::MakeDialog(rt, parent, POPUP_NAME::Pause, {860, 1240});
  auto& popup = ui::AddPopup<PausePopup>(d, PopUpAnimate::SCALEUP);

  ui::Caption(rt, d.window, "Title", {0, 510}, {760, 110}, text_id::kPaused, kTitleFont, ui::palette::kInk);
  popup.txtLevel =
      &ui::Caption(rt, d.window, "TxtLevel", {0, 410}, {760, 80}, nullptr, ui::font::kButtonLabel, ui::palette::kInk);

  BuildToggles(rt, d.window, 210, popup);

  // Resume is the popup's close: closing it is what resumes the level.
  popup.btnClose = &ActionButton(rt, d.window, names::pause::kResume, -100, text_id::kResume, ui::palette::kAccept);
  popup.btnRetry = &ActionButton(rt, d.window, names::pause::kRetry, -270, text_id::kRetry, ui::palette::kIce);
  popup.btnHome = &ActionButton(rt, d.window, names::pause::kHome, -440, text_id::kHome, ui::palette::kFire);
  return d.root;
}

// The calmer mode's row: a switch whose caption the popup writes.
void BuildCalmerRow(Runtime& rt, SceneObject& window, float y, SettingPopup& popup) {
  SceneObject& o = ui::Centred(rt, window, names::settings::kCalmer, {0, y}, kLinkSize);
  ui::AddImage(o, nullptr, ui::palette::kButtonFace, true);
  popup.btnCalmer = &o.AddComponent<engine::Button>();
  popup.txtCalmer =
      &ui::Caption(rt, o, "Text", {0, 0}, kLinkSize, nullptr, ui::font::kDialogButton, ui::palette::kPaper);
}

// The language row at height `y`: its caption, and a button naming the
// language in use that opens the list of languages.
void BuildLanguageRow(Runtime& rt, SceneObject& window, float y, SettingPopup& popup) {
  ui::Caption(rt, window, "LanguageCaption", {-200, y}, {300, 90}, text_id::kLanguage, kLabelFont, ui::palette::kInk)
      .SetAlignment(engine::TextAlignment::MiddleLeft);
  SceneObject& o = ui::Centred(rt, window, names::settings::kLanguage, {150, y}, kLanguageButton);
  popup.btnLanguage = &ui::WideButton(rt, o, nullptr, ui::palette::kIce);
  popup.textLanguage = o.transform().GetChild(0).sceneObject().GetComponent<engine::Text>();
}

// Settings, top to bottom: the title, the two toggles, the language row, the
// calmer mode, the three links (plain rows, lighter than the actions) and
// CLOSE.
SceneObject& BuildSettingPopup(Runtime& rt, SceneObject* parent) {
  ui::Dialog d = ui::MakeDialog(rt, parent, POPUP_NAME::Setting, {860, 1450});
  auto& popup = ui::AddPopup<SettingPopup>(d, PopUpAnimate::SLIDEDOWN);

  ui::Caption(rt, d.window, "Title", {0, 610}, {760, 110}, text_id::kSettings, kTitleFont, ui::palette::kInk);
  BuildToggles(rt, d.window, 410, popup);
  BuildLanguageRow(rt, d.window, 150, popup);
  BuildCalmerRow(rt, d.window, 20, popup);
  auto link = [&](const char* name, float y, const char* label) {
    return &ui::DialogButton(rt, d.window, name, {0, y}, kLinkSize, label, ui::palette::kIce);
  };
  popup.btnPolicy = link(names::settings::kPolicy, -110, text_id::kPrivacyPolicy);
  popup.btnSupport = link(names::settings::kSupport, -240, text_id::kSupport);
  popup.btnRateUs = link(names::settings::kRateUs, -370, text_id::kRateUs);
  popup.btnClose = &ActionButton(rt, d.window, names::settings::kClose, -570, text_id::kClose, ui::palette::kAccept);
  return d.root;
}

// One button per language, each named in its own language; the one in use
// stands out.
SceneObject& BuildLanguageSelection(Runtime& rt, SceneObject* parent) {
  const engine::Localization& texts = rt.localization();
  const auto count = static_cast<float>(texts.tables().size());
  const float rows = count * kLanguageRow;
  ui::Dialog d = ui::MakeDialog(rt, parent, CONFIG_POPUP::LANGUAGESELECTION, {760, rows + 260});
  auto& popup = ui::AddPopup<LanguageSelectionPopup>(d, PopUpAnimate::SCALEUP);
  const float top = (rows + 260) / 2;
  ui::Caption(rt, d.window, "Title", {0, top - 90}, {520, 100}, text_id::kLanguage, kTitleFont, ui::palette::kInk);
  float y = top - 200 - kLanguageRow / 2;
  for (const engine::StringTable& table : texts.tables()) {
    const bool inUse = table.language() == texts.current().language();
    SceneObject& o =
        ui::Centred(rt, d.window, names::language_selection::LanguageButton(table.language()), {0, y}, kActionSize);
    engine::Button& button = ui::WideButton(rt, o, nullptr, inUse ? ui::palette::kAccept : ui::palette::kIce);
    o.transform().GetChild(0).sceneObject().GetComponent<engine::Text>()->SetText(table.name());
    popup.btnLanguages.emplace_back(&button);
    popup.languages.push_back(table.language());
    y -= kLanguageRow;
  }
  SceneObject& close = ui::Element(rt, d.window, names::language_selection::kClose, ui::kTopRight, {-20, -20},
                                   {ui::size::kTopButton, ui::size::kTopButton});
  popup.btnClose = &ui::RoundButton(rt, close, ui::size::kTopButton, ui::palette::kReject, ui::sprite::kIconClose);
  return d.root;
}

}  // namespace

void RegisterPausePopups(Runtime& runtime) {
  engine::Resources& resources = runtime.resources();
  resources.Register(PopupPath(POPUP_NAME::Pause), BuildPausePopup);
  resources.Register(PopupPath(POPUP_NAME::Setting), BuildSettingPopup);
  resources.Register(PopupPath(CONFIG_POPUP::LANGUAGESELECTION), BuildLanguageSelection);
}

}  // namespace content
