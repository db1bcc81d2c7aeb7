/*
 * Holds one line of UTF-8 text and mirrors it into a text component and a placeholder. Each change
 * to the text or to how it is drawn ends in Show, which keeps both in step. Focus is not stored
 * here: the UI system holds it, and the focus methods ask or tell that system. Value listeners run
 * once the new text is stored and shown.
 */
#include "engine/ui/input_field.h"

#include "engine/core/log.h"
#include "engine/input/utf8.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

std::string WellFormed(std::string_view text, const SceneObject& owner) {
  std::size_t dropped = 0;
  std::string clean = utf8::Sanitized(text, &dropped);
  if (dropped > 0) log::Warning(Str("InputField '", owner.name(), "': dropped ", dropped, " malformed UTF-8 byte(s)"));
  return clean;
}

// Expects a non-empty code point, as the first byte is read before the size is tested.
bool IsControl(std::string_view codePoint) {
  const auto c = static_cast<unsigned char>(codePoint[0]);
  return codePoint.size() == 1 && (c < 0x20 || c == 0x7F);
}

}  // namespace

void InputField::SetText(std::string_view text) {
  // The comparison uses the cleaned and limited result: with a limit of 3, setting "abcd" over
  // "abc" notifies nobody.
  const std::string before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // Cleaning comes first because Limited counts and removes whole code points.
  text_ = Limited(WellFormed(text, sceneObject()));
  Show();
}

void InputField::SetContentType(InputContentType type) {
  contentType_ = type;
  Show();
}

void InputField::SetCharacterLimit(int limit) {
  if (limit < 0) {
    log::Warning(Str("InputField '", sceneObject().name(), "': character limit ", limit, " refused"));
    return;
  }
  characterLimit_ = limit;
  // Cuts from the end, so a limit of 3 turns "hello" into "hel"; onValueChanged is not invoked for
  // it.
  text_ = Limited(std::move(text_));
  Show();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

std::string InputField::displayedText() const {
  // Counts code points, not bytes, so a two-byte letter gets one star.
  if (contentType_ == InputContentType::Password) return std::string(utf8::CodePointCount(text_), '*');
  return text_;
}

std::string InputField::Limited(std::string text) const {
  if (characterLimit_ == 0) return text;
  while (utf8::CodePointCount(text) > static_cast<std::size_t>(characterLimit_)) utf8::PopBack(text);
  return text;
}

void InputField::Show() {
  if (Text* shown = textComponent_.get()) shown->SetText(displayedText());
  if (Graphic* hint = placeholder_.get()) hint->SetEnabled(text_.empty());
}

bool InputField::isFocused() const {
  const UiSystem* ui = runtime().FindSystem<UiSystem>();
  return ui && ui->focusedField() == this;
}

void InputField::Focus() {
  if (!interactable() || !IsActiveAndEnabled()) return;
  UiSystem::Of(runtime()).SetFocus(this);
}

void InputField::EndEdit() {
  UiSystem* ui = runtime().FindSystem<UiSystem>();
  if (!ui || ui->focusedField() != this) return;
  ui->SetFocus(nullptr);
}

void InputField::OnPointerClicked(const PointerEventData& /*event*/) { Focus(); }

void InputField::OnCreated() {
  Selectable::OnCreated();
  Show();
}

void InputField::OnDisabled() {
  Selectable::OnDisabled();
  // Switched off mid-edit: the focus goes quietly, since listeners may belong to
  // objects being torn down with this one.
  if (UiSystem* ui = runtime().FindSystem<UiSystem>(); ui && ui->focusedField() == this) ui->DropFocus();
}

void InputField::ReceiveTyped(std::string_view typed) {
  const std::string before = text_;
  bool enter = false;
  while (!typed.empty() && !enter) {
    const std::size_t n = utf8::CodePointLength(typed);
    // A length of 0 still takes one byte, so the loop moves on and ends.
    const std::string_view codePoint = typed.substr(0, n == 0 ? 1 : n);
    typed.remove_prefix(codePoint.size());
    if (n == 0) continue;  // Input hands over well-formed text; stay safe anyway
    if (codePoint == "\b") {
      utf8::PopBack(text_);
    } else if (codePoint == "\n" || codePoint == "\r") {
      // Ends the loop, so whatever follows Enter in the same batch is dropped.
      enter = true;
    } else if (!IsControl(codePoint) &&
               (characterLimit_ == 0 || utf8::CodePointCount(text_) < static_cast<std::size_t>(characterLimit_))) {
      text_ += codePoint;
    }
  }
  Show();
  // One call per batch at most; a letter typed and erased within it gives none.
  if (text_ != before) onValueChanged.Invoke(text_);
  // Runs after the change is announced. If a listener has moved the focus meanwhile, EndEdit finds
  // another field focused and does nothing.
  if (enter) EndEdit();
}

}  // namespace engine
