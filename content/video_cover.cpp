#include "content/video_cover.h"

#include <algorithm>

#include "content/ui_style.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/text_ids.h"
#include "game/screens/video_button_ui.h"

namespace content::ui {

namespace {

// The caption's height as a share of the cover's smaller side, within the
// sizes a badge and a button label use.
constexpr float kCaptionShare = 0.26f;

// The check sits on `host`, so it runs again whenever that part is shown.
VideoButtonUI& Cover(engine::Button& video, engine::SceneObject& host, engine::SceneObject& cover, engine::Vec2 size,
                     const char* shape) {
  AddImage(cover, shape, palette::kUnavailable, true);
  auto& disable = cover.AddComponent<engine::Button>();
  const int fontSize =
      static_cast<int>(std::clamp(kCaptionShare * std::min(size.x, size.y), static_cast<float>(font::kBadge) * 0.8f,
                                  static_cast<float>(font::kDialogButton)));
  AddText(cover, text_id::kNoVideo, fontSize, palette::kPaper);
  cover.SetActive(false);
  auto& check = host.AddComponent<VideoButtonUI>();
  check.btnVideo = &video;
  check.btnDisable = &disable;
  return check;
}

}  // namespace

VideoButtonUI& CoverWhenNoVideo(engine::Runtime& rt, engine::Button& video, const char* shape) {
  engine::SceneObject& cover = Stretched(rt, video.sceneObject(), "NoVideo");
  return Cover(video, video.sceneObject(), cover, engine::RectTransform::Of(video.sceneObject()).sizeDelta(), shape);
}

VideoButtonUI& CoverWhenNoVideo(engine::Runtime& rt, engine::Button& video, engine::SceneObject& holder,
                                const Anchor& anchor, engine::Vec2 at, engine::Vec2 size, const char* shape) {
  return Cover(video, holder, Element(rt, holder, "NoVideo", anchor, at, size), size, shape);
}

}  // namespace content::ui
