#pragma once

#include "content/ui_kit.h"
#include "engine/math/vec2.h"

namespace engine {
class Button;
class Runtime;
class SceneObject;
}  // namespace engine

class VideoButtonUI;

// The cover a video-offer button wears while no rewarded video can be shown:
// a dark plate of the button's shape saying "No video", which takes the tap
// (VideoButtonUI shows and hides it). Build it after the button's own parts,
// so it is drawn over them.
//
//   ui::CoverWhenNoVideo(rt, claimButton, ui::sprite::kPanel);
//
// A button that offers a video only some of the time hangs the cover on the
// part that says so (a video badge), placed over the whole button, so the
// cover goes with that part:
//
//   ui::CoverWhenNoVideo(rt, skillButton, badge, ui::kTopRight, {0, 0}, {136, 136},
//                        ui::sprite::kRoundButton);
namespace content::ui {

// Over the whole of `video`; `shape` is the button's sprite (null for a
// plain rectangle).
VideoButtonUI& CoverWhenNoVideo(engine::Runtime& rt, engine::Button& video, const char* shape);
// A child of `holder`, placed by `anchor`, `at` and `size` so that it lies
// over `video`; the check sits on `holder` and runs each time it is shown.
VideoButtonUI& CoverWhenNoVideo(engine::Runtime& rt, engine::Button& video, engine::SceneObject& holder,
                                const Anchor& anchor, engine::Vec2 at, engine::Vec2 size, const char* shape);

}  // namespace content::ui
