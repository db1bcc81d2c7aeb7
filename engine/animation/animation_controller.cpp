/*
 * Plays an animator definition as a state machine: the definition is compiled into plans addressed
 * by index, then each step moves a playhead through the current state, raises the event marks it
 * passes and follows at most one transition. Compile has to run before ResetToDefaults, because
 * the reset enters a state by its index in the plans. Setters only store parameter values, which
 * are read when a step tests transitions. Entering a state changes epoch_, which is how a step
 * notices that an event receiver has moved the controller elsewhere.
 */
#include "engine/animation/animation_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scratch_buffers.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Frame deltas are floats, so a clip of 1 s played in steps of 0.02 s reaches
// 0.99999998 s after 50 frames. Marks and exit times are compared against the
// playhead plus this slack, so they fall in the frame that reaches them
// rather than the one after; the windows (from + slack, to + slack] still tile
// the timeline, so no mark is raised twice.
constexpr double kTimeSlack = 1e-5;

// A looping clip shorter than this would raise its events thousands of times
// in one frame; it is played as a held clip instead.
constexpr double kShortestLoop = 1e-3;

// Warning keys: one namespace per kind of name, so a state and a parameter
// that share a name are both reported.
enum class WarnKind : std::uint64_t { Parameter = 1, State = 2, Event = 3 };
// The kind fills the upper 32 bits and the hash the lower ones; the cast to uint32_t keeps a
// negative hash from spreading its sign over the kind.
std::uint64_t Key(WarnKind kind, std::int32_t hash) {
  return (static_cast<std::uint64_t>(kind) << 32) | static_cast<std::uint32_t>(hash);
}

const char* TypeName(AnimatorParameterType type) { return type == AnimatorParameterType::Bool ? "bool" : "float"; }

bool ConditionFits(ConditionMode mode, AnimatorParameterType type) {
  const bool boolMode = mode == ConditionMode::IsTrue || mode == ConditionMode::IsFalse;
  return boolMode == (type == AnimatorParameterType::Bool);
}

}  // namespace

AnimationController::AnimationController(std::shared_ptr<const AnimatorDefinition> definition)
    : definition_(std::move(definition)) {
  Compile();
  ResetToDefaults();
}

AnimationController::~AnimationController() = default;

// Can be called while playing: parameters return to their defaults and the default state starts
// over. The reset changes the epoch, so an event pass under way stops before it reads the cleared
// plans.
void AnimationController::SetDefinition(std::shared_ptr<const AnimatorDefinition> definition) {
  definition_ = std::move(definition);
  Compile();
  ResetToDefaults();
}

// --- compiling ---------------------------------------------------------------

void AnimationController::Compile() {
  parameterHashes_.clear();
  values_.clear();
  plans_.clear();
  transitions_.clear();
  defaultState_ = 0;
  // With no definition the plans stay empty, so the reset that follows leaves no current state and
  // Advance does nothing.
  if (!definition_) return;
  const AnimatorDefinition& d = *definition_;
  const std::string who = Str("animator '", d.name, "'");

  for (const AnimatorParameter& p : d.parameters) {
    const std::int32_t hash = StringToHash(p.name);
    if (std::find(parameterHashes_.begin(), parameterHashes_.end(), hash) != parameterHashes_.end()) {
      log::Warning(Str(who, ": parameter '", p.name, "' is defined twice (or its hash collides); the first is used"));
    }
    // Duplicates are pushed too, so that an index means the same parameter here, in values_ and in
    // the definition.
    parameterHashes_.push_back(hash);
  }

  for (const AnimatorState& s : d.states) {
    const AnimationClip& clip = s.clip;
    StatePlan plan{clip.length, clip.loops, s.speed, {}, {}};
    // The negated test also catches NaN, which fails every ordered comparison; speed, event times
    // and exit times are checked in the same way.
    if (!(plan.length >= 0.0)) {
      log::Warning(Str(who, ": clip '", clip.name, "' has length ", clip.length, "; played as length 0"));
      plan.length = 0.0;
    }
    if (!(plan.speed >= 0.0)) {
      log::Warning(Str(who, ": state '", s.name, "' has speed ", s.speed, "; played at speed 0"));
      plan.speed = 0.0;
    }
    // This also keeps the length of a looping plan above zero, which RaiseEvents needs because it
    // divides by it.
    if (plan.loops && plan.length < kShortestLoop) {
      log::Warning(Str(who, ": clip '", clip.name, "' is too short to loop; it holds instead"));
      plan.loops = false;
    }
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
      double t = clip.events[i].time;
      if (!(t >= 0.0 && t <= plan.length)) {
        log::Warning(Str(who, ": event '", clip.events[i].handler, "' at ", t, " s lies outside clip '", clip.name,
                         "' (", plan.length, " s); raised at the nearest end"));
        // In a 2 s clip a mark at 2.5 moves to 2 and one at -1 moves to 0. NaN has no nearest end
        // and clamp cannot order it, so it gets 0 by itself.
        t = std::isnan(t) ? 0.0 : std::clamp(t, 0.0, plan.length);
      }
      // The index leads back to the clip's own event list, where the handler name is read; it has
      // to be kept because sorting reorders the marks.
      plan.events.push_back({t, i});
    }
    // A stable sort, so marks at the same time are raised in the order the clip lists them.
    std::stable_sort(plan.events.begin(), plan.events.end(),
                     [](const PlannedEvent& a, const PlannedEvent& b) { return a.time < b.time; });
    // FindState gives the first match, so an index other than the one about to be pushed belongs
    // to an earlier state of that name. The later one still gets a plan, which keeps plan and
    // state indexes equal.
    if (FindState(s.name) != static_cast<std::ptrdiff_t>(plans_.size())) {
      log::Warning(Str(who, ": state '", s.name, "' is defined twice; the first is used by name"));
    }
    plans_.push_back(std::move(plan));
  }

  if (!d.defaultState.empty()) {
    const std::ptrdiff_t s = FindState(d.defaultState);
    if (s < 0) {
      log::Warning(Str(who, ": default state '", d.defaultState, "' does not exist; the first state is used"));
    } else {
      defaultState_ = static_cast<std::size_t>(s);
    }
  }

  for (const AnimatorTransition& t : d.transitions) {
    const std::string what =
        Str(who, ": transition ", t.fromAnyState ? std::string("(any state)") : t.from, " -> ", t.to, " ");
    // A from of -1 stands for any state, and a negative exit time for none.
    Transition out{-1, 0, {}, -1.0f};
    if (!t.fromAnyState) {
      out.from = FindState(t.from);
      if (out.from < 0) {
        log::Warning(Str(what, "starts in an unknown state; left out"));
        continue;
      }
    }
    const std::ptrdiff_t to = FindState(t.to);
    if (to < 0) {
      log::Warning(Str(what, "leads to an unknown state; left out"));
      continue;
    }
    out.to = static_cast<std::size_t>(to);
    bool valid = true;
    for (const TransitionCondition& c : t.conditions) {
      const std::int32_t hash = StringToHash(c.parameter);
      std::ptrdiff_t index = -1;
      for (std::size_t i = 0; i < d.parameters.size(); ++i) {
        // Comparing the name as well as the hash tells apart two parameters whose hashes collide.
        if (parameterHashes_[i] == hash && d.parameters[i].name == c.parameter) {
          index = static_cast<std::ptrdiff_t>(i);
          break;
        }
      }
      if (index < 0) {
        log::Warning(Str(what, "tests unknown parameter '", c.parameter, "'; left out"));
        valid = false;
        break;
      }
      if (!ConditionFits(c.mode, d.parameters[static_cast<std::size_t>(index)].type)) {
        log::Warning(Str(what, "tests ", TypeName(d.parameters[static_cast<std::size_t>(index)].type), " parameter '",
                         c.parameter, "' with a condition of the other kind; left out"));
        valid = false;
        break;
      }
      out.conditions.push_back({static_cast<std::size_t>(index), c.mode, c.threshold});
    }
    if (!valid) continue;
    if (t.exitTime) {
      if (!(*t.exitTime >= 0.0f)) {
        log::Warning(Str(what, "has exit time ", *t.exitTime, "; 0 is used"));
        out.exitTime = 0.0f;
      } else {
        out.exitTime = *t.exitTime;
      }
    }
    transitions_.push_back(std::move(out));
  }
  // Exits are listed in definition order, so the earlier transition wins when several could be
  // taken in one step.
  for (std::size_t state = 0; state < plans_.size(); ++state) {
    for (std::size_t i = 0; i < transitions_.size(); ++i) {
      const Transition& t = transitions_[i];
      // An any-state transition is not an exit of its own target; otherwise it would restart that
      // state on each step while its conditions hold.
      const bool leaves = t.from >= 0 ? static_cast<std::size_t>(t.from) == state : t.to != state;
      if (leaves) plans_[state].exits.push_back(i);
    }
  }
}

void AnimationController::ResetToDefaults() {
  values_.clear();
  if (definition_) {
    for (const AnimatorParameter& p : definition_->parameters) values_.push_back(p.defaultValue);
  }
  // There is no state to enter, but the epoch still has to change so that an event pass under way
  // stops.
  if (plans_.empty()) {
    current_ = -1;
    stateTime_ = 0.0;
    freshState_ = false;
    ++epoch_;
  } else {
    Enter(defaultState_);
  }
}

// Starts a state from its beginning, even if it is already the current one. freshState_ lets the
// first step raise marks at time 0, and the new epoch tells a running RaiseEvents that its plan no
// longer applies.
void AnimationController::Enter(std::size_t state) {
  current_ = static_cast<std::ptrdiff_t>(state);
  stateTime_ = 0.0;
  freshState_ = true;
  ++epoch_;
}

// --- lifecycle ----------------------------------------------------------------

void AnimationController::OnEnabled() { AnimationSystem::Of(runtime()).Register(*this); }

// Disabling rewinds the controller: the default state starts over when it is enabled again, and
// parameter values set before are lost.
void AnimationController::OnDisabled() {
  AnimationSystem::Of(runtime()).Unregister(*this);
  ResetToDefaults();
}

// --- parameters -----------------------------------------------------------------

std::string AnimationController::Where() const { return Str("animation controller on '", sceneObject().name(), "'"); }

// The reported keys are not cleared when the definition changes, so a name already warned about
// stays quiet under the next one as well.
void AnimationController::WarnOnce(std::uint64_t key, const std::string& message) const {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  log::Warning(message);
}

// Returns the parameter's index, or -1 after a warning. An empty name means that the caller has
// only a hash, and then the first parameter with that hash decides. A wrong type ends the search
// at once instead of trying later duplicates.
std::ptrdiff_t AnimationController::Find(std::int32_t hash, std::string_view name, AnimatorParameterType type) const {
  for (std::size_t i = 0; i < parameterHashes_.size(); ++i) {
    if (parameterHashes_[i] != hash) continue;
    const AnimatorParameter& p = definition_->parameters[i];
    // A different name with the same hash is another (unknown) parameter.
    if (!name.empty() && p.name != name) continue;
    if (p.type != type) {
      WarnOnce(Key(WarnKind::Parameter, hash),
               Str(Where(), ": parameter '", p.name, "' is a ", TypeName(p.type), ", not a ", TypeName(type)));
      return -1;
    }
    return static_cast<std::ptrdiff_t>(i);
  }
  if (name.empty()) {
    WarnOnce(Key(WarnKind::Parameter, hash), Str(Where(), ": no ", TypeName(type), " parameter with hash ", hash));
  } else {
    WarnOnce(Key(WarnKind::Parameter, hash), Str(Where(), ": no ", TypeName(type), " parameter '", name, "'"));
  }
  return -1;
}

// Bools share the float array as 1 and 0. An unknown name or a float parameter changes nothing,
// and a stored value can cause a transition only when a step next tests the exits.
void AnimationController::SetBool(std::string_view name, bool value) {
  if (const auto i = Find(StringToHash(name), name, AnimatorParameterType::Bool); i >= 0) {
    values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
  }
}

void AnimationController::SetBool(std::int32_t hash, bool value) {
  if (const auto i = Find(hash, {}, AnimatorParameterType::Bool); i >= 0) {
    values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
  }
}

// An unknown parameter, or one of the other type, reads as false.
bool AnimationController::GetBool(std::string_view name) const {
  const auto i = Find(StringToHash(name), name, AnimatorParameterType::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

bool AnimationController::GetBool(std::int32_t hash) const {
  const auto i = Find(hash, {}, AnimatorParameterType::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

void AnimationController::SetFloat(std::string_view name, float value) {
  if (const auto i = Find(StringToHash(name), name, AnimatorParameterType::Float); i >= 0) {
    values_[static_cast<std::size_t>(i)] = value;
  }
}

void AnimationController::SetFloat(std::int32_t hash, float value) {
  if (const auto i = Find(hash, {}, AnimatorParameterType::Float); i >= 0) {
    values_[static_cast<std::size_t>(i)] = value;
  }
}

// Reads 0 for an unknown or bool parameter, so a caller cannot tell that from a stored 0.
float AnimationController::GetFloat(std::string_view name) const {
  const auto i = Find(StringToHash(name), name, AnimatorParameterType::Float);
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

float AnimationController::GetFloat(std::int32_t hash) const {
  const auto i = Find(hash, {}, AnimatorParameterType::Float);
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

// --- states -------------------------------------------------------------------

std::ptrdiff_t AnimationController::FindState(std::string_view name) const {
  // The search uses the definition rather than the plans, so Compile can call it while the plans
  // are still being built.
  if (!definition_) return -1;
  const auto& states = definition_->states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

void AnimationController::Play(std::string_view stateName) {
  const std::ptrdiff_t s = FindState(stateName);
  if (s < 0) {
    WarnOnce(Key(WarnKind::State, StringToHash(stateName)), Str(Where(), ": no state '", stateName, "' to play"));
    return;
  }
  // Playing the current state again keeps its playhead where it is; it does not restart.
  if (s != current_) Enter(static_cast<std::size_t>(s));
}

const std::string& AnimationController::currentStateName() const {
  // A static empty name, so there is something to refer to when no state is current. Otherwise the
  // reference points into the definition and lasts no longer than that.
  static const std::string kNone;
  return current_ < 0 ? kNone : definition_->states[static_cast<std::size_t>(current_)].name;
}

bool AnimationController::IsInState(std::string_view stateName) const {
  return current_ >= 0 && currentStateName() == stateName;
}

double AnimationController::currentNormalizedTime() const {
  if (current_ < 0) return 0.0;
  const double length = plans_[static_cast<std::size_t>(current_)].length;
  // The playhead is not wrapped or clamped, so 5 s into a 2 s clip gives 2.5, whether it loops or
  // holds. A clip of length 0 counts as finished.
  return length > 0.0 ? stateTime_ / length : 1.0;
}

// --- advancing ------------------------------------------------------------------

void AnimationController::Advance(float seconds) {
  // The negated comparison turns away NaN along with zero and negative steps.
  if (current_ < 0 || !(seconds > 0.0f) || !IsActiveAndEnabled()) return;
  // A receiver may replace the definition while its events are being raised;
  // the handler names being read must outlive that.
  const std::shared_ptr<const AnimatorDefinition> keep = definition_;
  const double from = stateTime_;
  // Compile has replaced negative speeds with 0, so the playhead stands still or moves forward,
  // never back.
  const double to = from + seconds * plans_[static_cast<std::size_t>(current_)].speed;
  // Stored before the events are raised: if a receiver enters another state, its playhead of 0
  // must not be overwritten afterwards.
  stateTime_ = to;
  // After false the controller may be gone or in a newly entered state, so no member is touched;
  // clearing freshState_ here would lose the new state's marks at time 0.
  if (!RaiseEvents(from, to)) return;
  freshState_ = false;
  TakeTransition();
}

// Raises the marks passed between the two times, earliest first. Returns false as soon as a
// receiver has destroyed the controller or caused a state to be entered, and the remaining marks
// are dropped.
bool AnimationController::RaiseEvents(double from, double to) {
  const std::size_t state = static_cast<std::size_t>(current_);
  const StatePlan& plan = plans_[state];
  if (plan.events.empty()) return true;
  const std::vector<AnimationEventMark>& marks = definition_->states[state].clip.events;
  // The epoch is compared rather than the state index, since a receiver may leave the state and
  // return to it within one call.
  const std::uint64_t epoch = epoch_;
  const Ref<AnimationController> self(this);
  // The first step of a state also takes marks exactly at its start.
  const bool fromStart = freshState_;
  const double low = from + kTimeSlack;
  const double high = to + kTimeSlack;
  // A step from 0.48 to 0.50 takes marks above 0.48001 and up to 0.50001; the next step begins
  // just above that.
  auto passed = [&](double mark) { return (mark > low || (fromStart && mark >= from)) && mark <= high; };
  // Each Raise may delete `plan` (a new definition) or this controller; both
  // are noticed before anything else is touched.
  auto raise = [&](const PlannedEvent& e) {
    Raise(marks[e.index].handler);
    // The order matters: epoch_ may be read only once self shows that the controller still exists.
    return self && epoch_ == epoch;
  };

  if (!plan.loops) {
    for (const PlannedEvent& e : plan.events) {
      if (passed(e.time) && !raise(e)) return false;
    }
    return true;
  }
  const double length = plan.length;
  const double firstLoop = std::floor(from / length);
  // Taken from high, so a mark at the start of the next loop is found when the playhead stops just
  // short of it. For a 1 s clip stepped from 0.9 to 2.1, loops 0 to 2 are visited and a mark at
  // 0.5 is raised once, at 1.5.
  const double lastLoop = std::floor(high / length);
  for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
    for (const PlannedEvent& e : plan.events) {
      if (passed(loop * length + e.time) && !raise(e)) return false;
    }
  }
  return true;
}

void AnimationController::Raise(const std::string& handler) {
  // Receivers may add, remove or destroy components while being called:
  // collect them first and re-check each before its turn. A receiver may raise
  // events itself, so the snapshots come from the run's pool of scratch buffers.
  auto receivers = AnimationSystem::Of(runtime()).receiverScratch_.Take();
  for (const auto& c : sceneObject().components()) {
    if (c->Is<AnimationEventReceiver>()) receivers->emplace_back(c.get());
  }
  const Ref<AnimationController> self(this);
  bool handled = false;
  for (const Ref<Component>& ref : *receivers) {
    Component* c = ref.get();
    if (c == nullptr || c->destroyRequested() || !c->IsActiveAndEnabled()) continue;
    // Handling an event does not stop it: the remaining receivers are called too, and one true is
    // enough to prevent the warning.
    if (c->As<AnimationEventReceiver>()->OnAnimationEvent(handler)) handled = true;
  }
  // Building the warning uses the controller, which a receiver may have destroyed, so self is
  // tested first.
  if (!handled && self) {
    WarnOnce(Key(WarnKind::Event, StringToHash(handler)),
             Str(Where(), ": no component handled the animation event '", handler, "'"));
  }
}

// Takes the first exit whose time has come and whose conditions all hold. The new state starts at
// 0, so time left over from the step is not carried into it. Needs a current state, which Advance
// has checked.
void AnimationController::TakeTransition() {
  const StatePlan& plan = plans_[static_cast<std::size_t>(current_)];
  for (const std::size_t exit : plan.exits) {
    const Transition& t = transitions_[exit];
    // Exit times count clip lengths from the state's start: 1.5 on a 2 s clip opens the exit at 3
    // s, and it stays open from then on, even if the clip loops.
    if (t.exitTime >= 0.0f && stateTime_ + kTimeSlack < t.exitTime * plan.length) continue;
    // An empty condition list counts as met, so a transition with only an exit time is taken as
    // soon as that is reached.
    const bool met = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const Condition& c) {
      const float v = values_[c.parameter];
      switch (c.mode) {
        case ConditionMode::IsTrue: return v != 0.0f;
        case ConditionMode::IsFalse: return v == 0.0f;
        case ConditionMode::Greater: return v > c.threshold;
        case ConditionMode::Less: return v < c.threshold;
      }
      return false;
    });
    if (met) {
      Enter(t.to);
      return;
    }
  }
}

}  // namespace engine
