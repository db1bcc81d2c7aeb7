#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class InputContentType {
  Standard,
  Password,  // drawn as one '*' per character
};

// A one-line text entry. A click focuses an interactable field; while focused
// it takes the text typed each frame (Input::typedText), Backspace erases the
// last character and Enter ends the edit. A press anywhere else, or focusing
// another field, also ends it. Characters are whole UTF-8 code points; the
// caret is always at the end.
//
// The field draws through its text component, which shows the text (masked for
// passwords), and its placeholder, enabled while the text is empty.
class InputField final : public Selectable {
 public:
  // After each frame's typing that changed the text, and after SetText changes it.
  UiEvent<const std::string&> onValueChanged;
  // When an edit ends, with the final text.
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Malformed UTF-8 is dropped with a warning; the character limit applies.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  InputContentType contentType() const { return contentType_; }
  void SetContentType(InputContentType type);
  // The most characters the field holds; 0 for no limit. Negative values are
  // refused with a warning.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* placeholder);
  // What the text component shows: the text, or its mask for a password.
  std::string displayedText() const;

  bool isFocused() const;
  // Focuses the field as a click would (if it is interactable, active and enabled).
  void Focus();
  // Ends a running edit: the focus goes and onEndEdit runs.
  void EndEdit();

  void OnPointerClicked(const PointerEventData& event) override;

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  friend class UiSystem;
  // The frame's typed text, with '\b' for Backspace and '\n' for Enter.
  void ReceiveTyped(std::string_view typed);
  // Applies the limit to well-formed text.
  std::string Limited(std::string text) const;
  void Show();

  std::string text_;
  InputContentType contentType_ = InputContentType::Standard;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
};

}  // namespace engine
