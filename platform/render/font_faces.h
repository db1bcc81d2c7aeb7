#pragma once

#include <string>
#include <vector>

#include "platform/render/font_files.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

// The renderer's two fonts: each file read once, each size opened from memory
// when first asked for. What draws text and what measures it open their
// fonts here, so a caption is measured with the very glyphs it is drawn with.
//
//   FontFaces faces(FontFiles{});
//   if (faces.status() == FontFaces::Status::NoRegular) ...   // say so, use a fallback
//   TTF_Font* title = faces.Open(true, 40);
class FontFaces {
 public:
  enum class Status {
    Ready,
    // SDL_ttf does not start: no font at all.
    NoLibrary,
    // The regular font cannot be read: no font at all.
    NoRegular,
    // The bold font cannot be read: bold text is set in the regular one.
    NoBold,
  };

  explicit FontFaces(const FontFiles& files);
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  Status status() const { return status_; }
  bool loaded() const { return !regular_.empty(); }
  // Whether Open(true, ...) gives the bold font rather than the regular one.
  bool hasBold() const { return !bold_.empty(); }

  // The font at `size` pixels, bold when asked and there is a bold font;
  // nullptr without fonts or when the size cannot be opened. Valid until a
  // call that opens a size not open yet.
  TTF_Font* Open(bool bold, int size) const;

 private:
  struct SizedFont {
    bool bold;
    int size;
    FontPtr font;
  };

  Status status_ = Status::Ready;
  bool ttfStarted_ = false;
  std::vector<unsigned char> regular_;
  std::vector<unsigned char> bold_;
  // Opening a size is the only change, and it is a cache.
  mutable std::vector<SizedFont> fonts_;
};

}  // namespace platform
