/*
 * Keeps a text's string, given as it stands, by a string-table id or as a number, and sets it in a
 * box on demand. SetTextId and SetNumber store their source and leave the writing to Resolve, the
 * step Relocalize runs again for a new language. Whatever changes the layout raises version_
 * through Changed, and Layout sets the text again only when that version, the box or the measure
 * differs from last time.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {

// How far up the tree a text looks for the control it belongs to: a button's
// caption is its child, an input field's text a child or grandchild.
constexpr int kControlDepth = 3;

// Depth 0 is the starting object itself, so up to four objects are looked at and the nearest
// control wins.
const Selectable* OwningControl(const Transform& start) {
  const Transform* t = &start;
  for (int depth = 0; t != nullptr && depth <= kControlDepth; ++depth, t = t->parent()) {
    if (const auto* control = t->sceneObject().GetComponent<Selectable>()) return control;
  }
  return nullptr;
}

}  // namespace

void Text::SetText(std::string text) {
  // Cleared before the equality test: even when the string is the one already shown, the text must
  // stop following the language.
  id_ = nullptr;
  isNumber_ = false;
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetTextId(const char* id, std::initializer_list<long long> values) {
  id_ = id;
  isNumber_ = false;
  valueCount_ = std::min(values.size(), kMaxValues);
  std::copy_n(values.begin(), valueCount_, values_.begin());
  Resolve();
}

void Text::SetNumber(long long value) {
  id_ = nullptr;
  isNumber_ = true;
  values_[0] = value;
  valueCount_ = 1;
  Resolve();
}

void Text::Relocalize() {
  if (id_ || isNumber_) Resolve();
}

void Text::Resolve() {
  const Localization& texts = runtime().localization();
  // Written into a scratch string first: the same text again is no change.
  static thread_local std::string written;
  if (isNumber_) {
    texts.FormatNumber(values_[0], written);
  } else {
    texts.Format(id_ ? id_ : "", std::span<const long long>(values_.data(), valueCount_), written);
  }
  if (written == text_) return;
  // Copied, not moved, so the scratch string keeps its buffer for the next call.
  text_.assign(written);
  Changed();
}

void Text::SetFontSize(int size) {
  if (size <= 0) {
    log::Warning(Str("Text '", sceneObject().name(), "': font size ", size, " refused; it must be positive"));
    return;
  }
  fontSize_ = size;
  Changed();
}

int Text::minFontSize() const {
  // 55 percent of fontSize_, rounded up in whole numbers: 36 gives (396 + 19) / 20 = 20.
  const int fallback = (fontSize_ * 11 + 19) / 20;
  return std::min(minFontSize_ > 0 ? minFontSize_ : fallback, fontSize_);
}

void Text::SetMinFontSize(int size) {
  // Kept at 1 or more, since 0 in minFontSize_ means derived from fontSize_.
  minFontSize_ = std::max(size, 1);
  Changed();
}

void Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  Changed();
}

bool Text::bold() const {
  if (fontSize_ >= kBoldFontSize) return true;
  const Selectable* control = OwningControl(transform());
  return control && (dynamic_cast<const Button*>(control) || dynamic_cast<const Toggle*>(control));
}

const TextLayout& Text::Layout(Vec2 box, const TextMeasure& measure) const {
  // version_ starts at 1 and laidOutVersion_ at 0, so the first call does lay out.
  if (laidOutVersion_ != version_ || laidOutMeasure_ != &measure || laidOutBox_.x != box.x || laidOutBox_.y != box.y) {
    LayOutText(text_, box, {fontSize_, minFontSize(), wrap_, bold()}, measure, layout_);
    laidOutVersion_ = version_;
    laidOutMeasure_ = &measure;
    laidOutBox_ = box;
  }
  return layout_;
}

void RefreshTexts(Runtime& runtime) {
  for (Text* text : runtime.FindAll<Text>()) text->Relocalize();
}

}  // namespace engine
