// Every caption fits its box in every language: the game is played through
// its screens and every popup template is opened over the level, and each
// text is set as the renderer will draw it (the real font's measures) in the
// rectangle it is drawn in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/ui_helper.h"
#include "game/data/language_setting.h"
#include "game/data/text_ids.h"
#include "game/data/user_data_constants.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/first_level_hint.h"
#include "game/screens/home_panel.h"
#include "game/screens/loading_panel.h"
#include "game/screens/login_content.h"
#include "game/screens/lucky_spin_popup.h"
#include "game/screens/scene_changes.h"
#include "game/screens/show_enough_currency.h"
#include "platform/render/font_metrics.h"
#include "tests/content/support/whole_game.h"

namespace {

// Where a text sits, for the failure message: "GameCanvas/SafeArea/TextLevel".
std::string PathOf(const engine::SceneObject& o) {
  const engine::Transform* parent = o.transform().parent();
  return parent ? PathOf(parent->sceneObject()) + "/" + o.name() : o.name();
}

struct CaptionsFit : content_testing::WholeGame {
  platform::FontMetrics metrics{platform::FontFiles{}};
  std::string language;
  int checked = 0;

  CaptionsFit() {
    content::RegisterContent(rt);
    // Big numbers where the game shows them: coins and the level.
    rt.prefs().SetInt(USER_DATA::Currency, 1234567);
  }

  // On the home screen, with no scene change under way.
  bool HomeSettled() {
    return Until(
        [&] {
          return rt.scenes().activeScene() == "Home" && HomePanel::Exists() && !LoadingPanel::Instance().IsShown() &&
                 !LoadingPanel::Instance().IsChangingScene();
        },
        20.0);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) Frame();
  }

  void ExpectFits(const engine::Text& text, std::string_view where) {
    if (text.text().empty()) return;
    const engine::Rect box = engine::RectTransform::Of(text.sceneObject()).rect();
    const engine::TextLayout& layout = text.Layout({box.width, box.height}, metrics);
    ++checked;
    EXPECT_TRUE(layout.fits && layout.size.x <= box.width && layout.size.y <= box.height)
        << language << ", " << where << ": \"" << text.text() << "\" at " << layout.fontSize << " (least "
        << text.minFontSize() << ") is " << layout.size.x << " x " << layout.size.y << " in "
        << PathOf(text.sceneObject()) << " of " << box.width << " x " << box.height;
  }
  void ExpectAllFit(std::string_view where) {
    for (const engine::Text* text : rt.FindAll<engine::Text>()) ExpectFits(*text, where);
  }
  // A text that shows one of several captions, each in turn.
  void ExpectEachFits(engine::Text* text, std::initializer_list<const char*> ids, std::string_view where,
                      std::initializer_list<long long> values = {}) {
    ASSERT_NE(text, nullptr) << where;
    for (const char* id : ids) {
      text->SetTextId(id, values);
      ExpectFits(*text, where);
    }
  }
  // The captions a popup writes as it is used, at their longest.
  void ExpectChangingCaptionsFit(std::string_view where) {
    if (ShowEnoughCurrency* coins = rt.FindFirst<ShowEnoughCurrency>()) {
      ExpectEachFits(coins->textTitle.get(), {text_id::kNotEnoughCoins, text_id::kEnoughCoins}, where);
      ExpectEachFits(coins->textBalance.get(), {text_id::kCoinsOfPrice}, where, {kManyCoins, kManyCoins});
    }
    if (LuckySpinPopup* spin = rt.FindFirst<LuckySpinPopup>()) {
      ExpectEachFits(spin->textPrize.get(), {text_id::kAmount, text_id::kNewSkin}, where, {kManyCoins});
    }
    if (LoginContent* login = rt.FindFirst<LoginContent>()) {
      ExpectEachFits(login->textMessage.get(), {text_id::kWrongPassword}, where);
    }
  }
  static constexpr long long kManyCoins = 1234567;
};

TEST_F(CaptionsFit, EveryScreenAndPopupInEveryLanguage) {
  ASSERT_TRUE(metrics.loaded()) << "the fonts (fonts-dejavu-core) are not installed";
  // Level 1000, a boss level: the boss's captions show, and the level's
  // number is long.
  rt.prefs().SetInt(USER_DATA::CurrentLevel, 999);
  ASSERT_TRUE(rt.scenes().Load(content::kStartScene));
  for (const engine::StringTable& table : rt.localization().tables()) {
    language = table.language();
    SCOPED_TRACE(language);
    ASSERT_TRUE(HomeSettled());
    // As a player switches: on the home screen, its captions rewritten.
    ASSERT_TRUE(language_setting::ChooseLanguage(rt, language));
    ExpectAllFit("the home screen");

    HomePanel::Instance().OnPlayButtonClicked();
    ASSERT_TRUE(Until([&] { return BuyItemPopup::instance() != nullptr; }, 20.0));
    Seconds(1.0);
    ExpectAllFit("the level under its loadout");
    ExpectEachFits(BuyItemPopup::instance()->txtTitleLV.get(), {text_id::kBoss, text_id::kMiniBoss, text_id::kEnemy},
                   "the loadout's level kind");
    ExpectEachFits(BuyItemPopup::instance()->txtNext.get(), {text_id::kNextBoss, text_id::kNextMiniBoss},
                   "the loadout's next boss", {10000});
    ExpectEachFits(BuyItemPopup::instance()->txtSpecial.get(), {text_id::kIceSkillStart, text_id::kFireSkillStart},
                   "the loadout's skill start");
    const FirstLevelHint* hint = rt.FindFirst<FirstLevelHint>();
    ASSERT_NE(hint, nullptr);
    ExpectEachFits(hint->caption.get(), {hint->walkCaption, hint->aimCaption, hint->dodgeCaption},
                   "the first level's hints");

    for (const std::string& path : rt.resources().PathsUnder(PopupPath(""))) {
      const std::string name = path.substr(PopupPath("").size());
      if (name.starts_with("Cells/")) continue;  // the shop's cells, in the shop
      engine::SceneObject* popup = ZKSDK::UI::UIHelper::ShowPopUp(name);
      ASSERT_NE(popup, nullptr) << name;
      Seconds(0.6);
      ExpectAllFit(name);
      ExpectChangingCaptionsFit(name);
      rt.Destroy(*popup);
      Frame();
    }
    rt.clock().SetTimeScale(1.0f);
    scene_changes::GotoHome();
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
