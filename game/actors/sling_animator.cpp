/*
 * Drives the slingshot's clips through two booleans, with idle meaning that both are false. Ready
 * and shot first go through idle, so the two switches are not left on together.
 */
#include "game/actors/sling_animator.h"

namespace {
constexpr const char* kGetObject = "GetObject";
constexpr const char* kThrowObject = "ThrowObject";
}  // namespace

void SlingAnimator::PlayAnimIdle() {
  engine::AnimationController* a = animator.get();
  if (!a) return;
  a->SetBool(kThrowObject, false);
  a->SetBool(kGetObject, false);
}

void SlingAnimator::PLayAnimReady() {
  PlayAnimIdle();
  if (engine::AnimationController* a = animator.get()) a->SetBool(kGetObject, true);
}

void SlingAnimator::PLayAnimShot() {
  PlayAnimIdle();
  if (engine::AnimationController* a = animator.get()) a->SetBool(kThrowObject, true);
}

bool SlingAnimator::OnAnimationEvent(std::string_view handler) {
  if (handler == "EndShot") {
    EndShot();
    return true;
  }
  if (handler == "PLayAnimReady") {
    PLayAnimReady();
    return true;
  }
  // Reports any other event name as not handled here.
  return false;
}
