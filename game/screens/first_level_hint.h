#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/text.h"

// Walks a newcomer through the first level with one caption at a time: walk
// to a bomb, then aim and let go, and, while an enemy aims, dodge its red
// line. The first throw ends the lesson and is stored, so the hint never
// comes back (not even on a replay of the first level); only the dodge
// caption may still show, while an enemy aims, until that enemy throws or a
// few seconds have passed. It only ever runs on level index 0 of an
// installation that has not seen it.
class FirstLevelHint : public engine::ScriptComponent {
 public:
  // The caption's text; its object (with its plate) is shown and hidden.
  engine::Ref<engine::Text> caption;
  // The three captions' string-table ids.
  const char* walkCaption = nullptr;
  const char* aimCaption = nullptr;
  const char* dodgeCaption = nullptr;
  // The longest the dodge caption may still show after the first throw.
  float dodgeSecondsAfterThrow = 6.0f;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  enum class Step { Off, Before, AfterThrow };
  // Shows the caption of `textId`, or hides it (nullptr).
  void Show(const char* textId);

  Step _step = Step::Off;
  bool _wasHolding = false;
  bool _enemyAimed = false;
  float _afterThrow = 0.0f;
};
