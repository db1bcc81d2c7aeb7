/*
 * A script component for tests that turns the lifecycle hooks it receives into journal lines, so
 * that order across several objects can be compared as one list of strings. Frame and physics step
 * hooks also raise counters.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/script_component.h"

namespace engine::testing {

// Appends "<name>.<hook>" to a shared journal for every hook it receives.
class HookRecorder : public ScriptComponent {
 public:
  // The journal is kept by reference and must outlive the component, whose OnDestroyed still
  // writes to it.
  HookRecorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  int frames = 0;
  int steps = 0;

 protected:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    ++frames;
    Note("frame");
  }
  void OnPhysicsStep() override {
    ++steps;
    Note("step");
  }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppPause(bool paused) override { Note(paused ? "paused" : "resumed"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
  std::vector<std::string>& journal_;
  std::string name_;
};

}  // namespace engine::testing
