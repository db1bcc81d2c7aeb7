/*
 * Holds the helpers that need no template, so the logging and image headers stay out of the
 * screens that include the header.
 */
#include "framework/ui/screen_helpers.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace screen_helpers_detail {

void WarnUnwired(const std::string& screen, const std::string& object, std::string_view what) {
  engine::log::Warning(engine::Str(screen, " on ", object, ": no ", what, " button to wire"));
}

}  // namespace screen_helpers_detail

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetButtonSprite(const engine::Ref<engine::Button>& button, const std::string& sprite) {
  engine::Button* b = button.get();
  if (!b) return;
  // The cast gives null for an unset target graphic as well as for one that is not an image.
  auto* image = dynamic_cast<engine::Image*>(b->targetGraphic());
  if (!image) image = b->sceneObject().GetComponent<engine::Image>();
  if (image) image->SetSprite(sprite);
}
