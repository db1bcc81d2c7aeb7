#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/scene/script_component.h"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine

// An on-screen frame-rate meter: a button across the top-left of the screen
// reading " 16.7ms 060fps 059.8Avg" (frame time, frames a second, running
// average), green while the average is above 55 and red below; pressing it
// restarts the average. Put it on an object that survives scene loads; it
// draws on an overlay canvas of its own, above every other.
namespace ZKSDK::Utility {

// The button's text style: alignment is always middle-left.
struct FpsTextStyle {
  int fontSize = 0;
  bool green = false;
};

class FpsHelper : public engine::ScriptComponent {
 public:
  // The last meter created.
  static FpsHelper* Instance;

  // The button's rectangle: (0, 0, w / 2, 2h / 80) in whole pixels from the
  // top-left corner, and its font size 2h / 80.
  void setRectButton(int w, int h);
  // Folds one reading into the running average.
  void UpdateCumulativeMovingAverageFPS(float newFPS);
  void ResetAvgFps();

  // The meter's state, for whoever draws or checks it.
  const engine::Rect& rectButton() const { return _rectBtn; }
  const FpsTextStyle& styleButton() const { return _styleButton; }
  float averageFps() const { return _currentAvgFPS; }
  std::string label() const;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void BuildButton();
  // What the overlay pass does each frame: the reading, the average, the text.
  void DrawMeter();

  FpsTextStyle _styleButton;
  engine::Rect _rectBtn;
  int _fpsCount = 0;
  float _currentAvgFPS = 0.0f;
  float _msec = 0.0f;
  float _fps = 0.0f;
  // Smoothed unscaled frame time.
  float _deltaTime = 0.0f;

  int _screenWidth = 0;
  int _screenHeight = 0;
  // The meter's own objects, under its object; checked, since they can be
  // destroyed apart from it.
  engine::Ref<engine::RectTransform> _button;
  engine::Ref<engine::RectTransform> _textRect;
  engine::Ref<engine::Text> _text;
};

}  // namespace ZKSDK::Utility
