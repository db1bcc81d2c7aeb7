#include "framework/utility/fps_helper.h"

#include <cstdio>

#include "engine/core/ref.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/screen_helpers.h"

namespace ZKSDK::Utility {

FpsHelper* FpsHelper::Instance = nullptr;

namespace {

// Above every game canvas.
constexpr int kSortOrder = 32000;
constexpr float kGoodAverage = 55.0f;
constexpr float kShortestFrame = 0.001f;
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// A dark plate under the text, so it reads over any scene.
constexpr engine::Color kPlate{0.0f, 0.0f, 0.0f, 0.45f};

}  // namespace

void FpsHelper::OnCreated() {
  Instance = this;
  BuildButton();
  const engine::DeviceFacts& device = runtime().device();
  setRectButton(device.screenWidth, device.screenHeight);
  ResetAvgFps();
}

void FpsHelper::OnDestroyed() {
  if (Instance == this) Instance = nullptr;
}

void FpsHelper::BuildButton() {
  engine::Runtime& rt = runtime();
  engine::SceneObject& canvasObject = rt.CreateObject("FpsCanvas", &sceneObject());
  auto& canvas = canvasObject.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay);
  // Canvas units are screen pixels: the rectangle is given in pixels.
  canvas.SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
  canvas.SetSortOrder(kSortOrder);

  engine::SceneObject& buttonObject = rt.CreateObject("FpsButton", &canvasObject);
  engine::RectTransform& button = engine::RectTransform::Of(buttonObject);
  button.SetAnchors({0, 1}, {0, 1});
  button.SetPivot({0, 1});
  _button = button;
  auto& plate = buttonObject.AddComponent<engine::Image>();
  plate.SetColor(kPlate);
  WireButton(&buttonObject.AddComponent<engine::Button>(), *this, &FpsHelper::ResetAvgFps, "restart");

  engine::SceneObject& textObject = rt.CreateObject("Text", &buttonObject);
  engine::RectTransform& textRect = engine::RectTransform::Of(textObject);
  textRect.SetAnchors({0, 0}, {1, 1});
  textRect.SetPivot({0, 0.5f});
  _textRect = textRect;
  engine::Text& text = textObject.AddComponent<engine::Text>();
  text.SetAlignment(engine::TextAlignment::MiddleLeft);
  _text = text;
}

void FpsHelper::setRectButton(int w, int h) {
  _screenWidth = w;
  _screenHeight = h;
  _rectBtn = {0.0f, 0.0f, static_cast<float>(w / 2), static_cast<float>(2 * h / 80)};
  _styleButton.fontSize = 2 * h / 80;
  if (engine::RectTransform* button = _button.get()) {
    // The rectangle counts from the screen's top-left corner, the canvas from
    // its bottom-left: the pivot sits on the top-left corner.
    button->SetSizeDelta({_rectBtn.width, _rectBtn.height});
    button->SetAnchoredPosition({_rectBtn.x, -_rectBtn.y});
  }
  // Texts wrap at their rectangle's width; the reading stays on one line,
  // running on past the button's right edge on narrow screens.
  if (engine::RectTransform* textRect = _textRect.get()) textRect->SetSizeDelta({_rectBtn.width, 0});
  engine::Text* text = _text.get();
  if (text && _styleButton.fontSize > 0) text->SetFontSize(_styleButton.fontSize);
}

void FpsHelper::UpdateCumulativeMovingAverageFPS(float newFPS) {
  ++_fpsCount;
  _currentAvgFPS += (newFPS - _currentAvgFPS) / static_cast<float>(_fpsCount);
}

void FpsHelper::ResetAvgFps() {
  _fpsCount = 0;
  _currentAvgFPS = 0.0f;
}

std::string FpsHelper::label() const {
  char text[64];
  std::snprintf(text, sizeof text, " %04.1fms %03.0ffps %05.1fAvg", static_cast<double>(_msec),
                static_cast<double>(_fps), static_cast<double>(_currentAvgFPS));
  return text;
}

void FpsHelper::OnFrame() {
  const engine::DeviceFacts& device = runtime().device();
  // The window may have been resized: the meter keeps its share of the screen.
  if (device.screenWidth != _screenWidth || device.screenHeight != _screenHeight) {
    setRectButton(device.screenWidth, device.screenHeight);
  }
  const float frame = runtime().clock().unscaledDeltaTime();
  // A frame that short is the loop's first step after a start or a stall,
  // not a rate anyone sees; the running average would keep it for good.
  if (frame < kShortestFrame) return;
  // The first reading starts the smoothing: moving up from zero would show
  // ten times the real rate at first, and the average would keep that too.
  _deltaTime = _deltaTime > 0.0f ? _deltaTime + (frame - _deltaTime) * 0.1f : frame;
  DrawMeter();
}

void FpsHelper::DrawMeter() {
  // No frame time yet, so no reading to show.
  if (_deltaTime <= 0.0f) return;
  _msec = _deltaTime * 1000.0f;
  _fps = 1.0f / _deltaTime;
  UpdateCumulativeMovingAverageFPS(_fps);
  _styleButton.green = _currentAvgFPS > kGoodAverage;
  if (engine::Text* text = _text.get()) {
    text->SetColor(_styleButton.green ? kGreen : kRed);
    text->SetText(label());
  }
}

}  // namespace ZKSDK::Utility
