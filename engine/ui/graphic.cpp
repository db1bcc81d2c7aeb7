/*
 * Gives a drawn element its rectangle, adding the component on creation if the object has none.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(sceneObject()); }

void Graphic::OnCreated() { RectTransform::Of(sceneObject()); }

}  // namespace engine
