#pragma once

#include "content/ui_kit.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace content {

// The game's name as its logo, drawn by the game: its mark (content/
// logo_mark.h) at the left end of the title plate (ui::sprite::kLogo), the
// name beside it in outlined letters with a shadow. `width` in canvas units;
// the logo is a third as tall. Nothing of it takes touches.
engine::SceneObject& BuildTitleLogo(engine::Runtime& rt, engine::SceneObject& parent, const ui::Anchor& anchor,
                                    engine::Vec2 position, float width);

// Registers the mark as the sprite ui::sprite::kMark. Once per run.
void RegisterTitleSprites(engine::Runtime& rt);

}  // namespace content
