/*
 * Refuses a zero or negative font size with a warning naming the object, keeping the old size.
 */
#include "engine/ui/text.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Text::SetFontSize(int size) {
  if (size <= 0) {
    log::Warning(Str("Text '", sceneObject().name(), "': font size ", size, " refused; it must be positive"));
    return;
  }
  fontSize_ = size;
}

}  // namespace engine
