/*
 * Arranges children into grid cells by rewriting their anchors, pivot, size and position, on
 * enabling and again each frame, so manual changes to these do not last.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GridLayoutGroup::Arrange() {
  // At least one column, which keeps the division below valid.
  const int perRow = std::max(1, columns);
  int placed = 0;
  for (Transform* child : sceneObject().transform().children()) {
    SceneObject& cell = child->sceneObject();
    if (!cell.activeSelf() || cell.destroyRequested()) continue;
    RectTransform& rect = RectTransform::Of(cell);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(cellSize);
    const int column = placed % perRow;
    const int row = placed / perRow;
    // With 100-unit cells, spacing 10 and three columns, the fifth child (column 1, row 1) lands
    // at (160, -160).
    rect.SetAnchoredPosition({cellSize.x * (static_cast<float>(column) + 0.5f) + spacing.x * static_cast<float>(column),
                              -(cellSize.y * (static_cast<float>(row) + 0.5f) + spacing.y * static_cast<float>(row))});
    ++placed;
  }
}

}  // namespace engine
