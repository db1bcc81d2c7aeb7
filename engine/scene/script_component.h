#pragma once

#include "engine/scene/component.h"
#include "engine/sequence/awaitables.h"
#include "engine/sequence/sequence.h"

namespace engine {

// The base of every behaviour: a component that can run timed sequences. Its
// sequences belong to it: they stop when it is disabled (or its object is
// switched off) and when it is destroyed.
class ScriptComponent : public Component {
 public:
  // Runs the sequence at once up to its first wait and keeps it going from the
  // frame loop. On a component that is not active and enabled nothing runs: a
  // warning is logged and the handle is stale.
  SequenceHandle StartSequence(Sequence sequence);
  void StopAllSequences();
};

}  // namespace engine
