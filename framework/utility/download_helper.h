#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/sequence/sequence.h"

namespace platform {
class WebRequest;
}

// Downloads as timed sequences, each started on the caller's script component
// (so it ends with the component):
//
//   StartSequence(DownloadHelper::IEDownLoadText(url, [](bool ok, std::string text) { ... }));
//
// Every request has a 1-second time-out and a size cap; a failure (a URL that
// is not http(s), no answer, an error status, a late or oversized answer, an
// empty result) calls back with false and writes one warning naming the URL
// and the reason. Callbacks run on the main thread, in a later frame.
// Clips and textures are decoded from the body (WAV; PNG or JPEG); a body that
// does not decode is a failure like the others.
namespace ZKSDK::Utility {

class DownloadHelper {
 public:
  using TextCompleted = std::function<void(bool success, std::string text)>;
  using SaveCompleted = std::function<void(bool success)>;
  using AudioClipCompleted = std::function<void(bool success, engine::ClipPtr clip)>;
  using TextureCompleted = std::function<void(bool success, std::optional<engine::Texture> texture)>;

  // A WAV file (8- or 16-bit PCM, mono or stereo) as a mono clip named after
  // the URL; null on failure.
  static engine::Sequence IEDownLoadAudioClip(std::string url, AudioClipCompleted complete);
  // A PNG or JPEG picture, at most 4096 pixels on a side, as RGBA pixels;
  // none on failure.
  static engine::Sequence IEDownLoadTexture(std::string url, TextureCompleted complete);

  // The whole body as text (bytes that are not well-formed UTF-8 dropped).
  static engine::Sequence IEDownLoadText(std::string url, TextCompleted completed);
  // The body written to `savedPath` with FileHelper::SaveFileBinary; calls back
  // with the write's result, or false when the download fails (the earlier
  // file at `savedPath`, if any, stays as it was).
  static engine::Sequence IEDownloadAndSave(std::string url, std::string savedPath, SaveCompleted completed);
  // 0 to 1: how far the latest request has come (0 before any).
  static float GetDownloadProgress();

 private:
  // Sends the request and keeps it as the latest one.
  static std::shared_ptr<platform::WebRequest> Start(const std::string& url);

  // The latest request, shared by every download.
  static std::shared_ptr<platform::WebRequest> uwr;
};

}  // namespace ZKSDK::Utility
