#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/component.h"

namespace engine {

// Lays out the active children of its object in rows of `columns` cells,
// left to right and top to bottom from the rectangle's top-left corner: each
// child gets a cell of `cellSize` (its anchors pinned to that corner, its
// pivot centred), `spacing` apart. Children added later take their place by
// the next frame; inactive ones leave no gap.
//
//   auto& grid = content.AddComponent<engine::GridLayoutGroup>();
//   grid.columns = 4;
//   grid.cellSize = {220, 220};
//   grid.spacing = {24, 24};
class GridLayoutGroup final : public Component {
 public:
  int columns = 1;
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{0.0f, 0.0f};

  // Places every active child now.
  void Arrange();

 protected:
  void OnEnabled() override { Arrange(); }
  void OnFrame() override { Arrange(); }
};

}  // namespace engine
