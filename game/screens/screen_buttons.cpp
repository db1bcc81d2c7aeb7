/*
 * Swaps the picture on a button, looking at its target graphic before its own object.
 */
#include "game/screens/screen_buttons.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

void SetButtonSprite(const engine::Ref<engine::Button>& button, const std::string& sprite) {
  engine::Button* b = button.get();
  if (!b) return;
  // The cast gives null for a missing or non-image graphic, which leads to the fallback below.
  auto* image = dynamic_cast<engine::Image*>(b->targetGraphic());
  if (!image) image = b->sceneObject().GetComponent<engine::Image>();
  if (image) image->SetSprite(sprite);
}
