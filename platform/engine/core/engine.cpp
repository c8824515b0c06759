/*
 * Drives the game one frame at a time: queued tasks, a due scene change, starts, physics, pointer
 * events, updates, routines, then late updates. Install swaps the scene and drops what was tied to
 * the old one. OnActivated and RunDueStarts take components through creation and start, after
 * which Relist keeps them in the pass lists for as long as they are live. Routines move between a
 * frame list and a physics list according to what they last yielded.
 */
#include "platform/engine/core/internal/engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/engine/core/errors.h"
#include "platform/engine/core/task_queue.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/prefs/internal/preference_store.h"

namespace engine {

namespace {

Engine* g_current = nullptr;

/// Slack when comparing game time with a routine's wait, far below one frame.
constexpr double kWaitSlack = 1e-6;

/// How the log names a thrown value that is not a std::exception (an int, a string).
constexpr const char* kForeignThrow = "UnknownException";
constexpr const char* kForeignMessage = "something that is not a std::exception was thrown";

std::string Demangle(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 ? name : type.name();
  std::free(name);
  return result;
}

}  // namespace

// Delegating first checks for a running engine before any content is read. It also means that if
// loading the build list throws, the object already counts as constructed, so the destructor runs
// and clears g_current.
Engine::Engine(EngineSettings settings, std::unique_ptr<PreferenceStore> prefs)
    : Engine(std::move(prefs)) {
  settings_ = std::move(settings);
  scenes_ = std::make_unique<SceneManager>(*this, BuildList::Load(settings_.contentDir),
                                           settings_.minLoadSeconds);
}

Engine::Engine(std::unique_ptr<PreferenceStore> prefs) : prefs_(std::move(prefs)) {
  // Throwing here skips the destructor, so the engine already running stays the current one.
  if (g_current) throw std::logic_error("an engine is already running; one engine at a time");
  g_current = this;
  TaskQueue::MainLoop().Clear();
}

Engine::Engine(EngineSettings settings, BuildList buildList, std::unique_ptr<PreferenceStore> prefs)
    : Engine(std::move(prefs)) {
  settings_ = std::move(settings);
  scenes_ = std::make_unique<SceneManager>(*this, std::move(buildList), settings_.minLoadSeconds);
}

Engine::~Engine() {
  // The scene goes first, while g_current is still set, so code run by its teardown can still
  // reach Engine::Current(). Tasks queued by that teardown are dropped by the Clear below.
  scene_.reset();
  TaskQueue::MainLoop().Clear();
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw EngineError("no engine is running");
  return *g_current;
}

void Engine::Start(const std::string& sceneName) {
  Install(scenes_->BuildNow(sceneName));
}

void Engine::Start(std::unique_ptr<Scene> scene) {
  Install(std::move(scene));
}

void Engine::Frame() {
  // Returns before the frame count and time move, so queued tasks stay queued and routine waits do
  // not run down during a pause.
  if (app_.paused()) return;
  ++frameCount_;
  time_ += settings_.frameSeconds;

  // Runs before the scene check, so a task may find no scene; the log then gets an empty scene
  // name. Each task has its own try block, so one that throws does not stop the rest.
  for (auto& task : TaskQueue::MainLoop().TakeAll()) {
    try {
      task();
    } catch (const EngineError& e) {
      log_.Error(e.kind(), "main-loop task", scene_ ? scene_->name() : "", e.what());
    } catch (const std::exception& e) {
      log_.Error(Demangle(typeid(e)), "main-loop task", scene_ ? scene_->name() : "", e.what());
    } catch (...) {
      log_.Error(kForeignThrow, "main-loop task", scene_ ? scene_->name() : "", kForeignMessage);
    }
  }
  // The scene changes before the first pass of the frame, so no pass is left holding pointers into
  // the old one.
  if (scenes_)
    if (auto next = scenes_->TakeDueScene(time_)) Install(std::move(next));
  if (!scene_) return;

  RunDueStarts();
  RunPhysics();
  RunUiEvents();
  RunPass(updatePass_, "Update", &Component::OnUpdate);
  RunFrameRoutines();
  RunPass(lateUpdatePass_, "LateUpdate", &Component::OnLateUpdate);
}

void Engine::Install(std::unique_ptr<Scene> scene) {
  if (scene_) {
    const std::string old = scene_->name();
    scene_.reset();  // tears down: every handle into the old scene tests false from here
    Trace("scene: unloaded " + old);
  }
  // The pass lists hold plain pointers into the scene just freed, so they are emptied whole.
  // Routines, starts and button events hold Refs, which lets the erasures below pick out just the
  // dead ones.
  updatePass_.Clear();
  lateUpdatePass_.Clear();
  fixedUpdatePass_.Clear();
  std::erase_if(frameRoutines_, [](const RoutineSlot& s) { return !s.owner; });
  std::erase_if(physicsRoutines_, [](const RoutineSlot& s) { return !s.owner; });
  std::erase_if(pendingStarts_, [](const Ref<Component>& c) { return !c; });
  // Events at screen points meet whatever is on the screen when they run.
  std::erase_if(pointerEvents_, [](const PointerEvent& e) { return !e.atScreen && !e.button; });
  // Time left over from the old scene would bring the new scene's first physics step forward.
  physicsAccumulator_ = 0;

  scene_ = std::move(scene);
  scene_->engine_ = this;
  Trace("scene: loaded " + scene_->name());
  // A copy, because a creation handler may add roots while the loop runs.
  std::vector<SceneObject*> roots;
  for (const auto& root : scene_->roots()) roots.push_back(root.get());
  for (SceneObject* root : roots)
    if (root->IsAlive() && root->activeSelf()) OnActivated(*root);
  // Runs after every active root has been through OnActivated, so the creation handlers of the
  // whole loaded scene come before its first start handler.
  RunDueStarts();
}

void Engine::OnActivated(SceneObject& object) {
  std::vector<Ref<Component>> fresh;
  // Walk only the subtree of `object`, in scene-data order, through active objects.
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    // Components created earlier are passed over, so switching an object off and on again does not
    // repeat their creation handlers.
    for (const auto& c : o->components())
      if (!c->created_) fresh.emplace_back(c.get());
    const auto& children = o->children();
    // Pushed in reverse so the first child is popped first: for A with children B and C the visit
    // is A, B, everything under B, then C.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
  // Starts are queued in scene order before any creation handler runs, so objects that a
  // creation handler activates start after the ones that came before them in the data.
  for (auto& ref : fresh) {
    // Marked before any handler runs, so a creation handler that activates an object in this
    // subtree does not collect the same component twice.
    ref->created_ = true;
    pendingStarts_.push_back(ref);
  }
  for (auto& ref : fresh)
    if (ref) Dispatch(*ref.Peek(), "Awake", [&] { ref->OnCreate(); });
}

void Engine::RunDueStarts() {
  std::vector<Ref<Component>> waiting;
  // A start handler may activate objects and so queue more starts; looping until the queue is
  // empty runs those in the same call. Components that are disabled or inactive go to a separate
  // list, since putting them back in the queue would keep the loop from ending.
  while (!pendingStarts_.empty()) {
    auto batch = std::exchange(pendingStarts_, {});
    for (auto& ref : batch) {
      if (!ref || ref->started_) continue;
      Component& c = *ref.Peek();
      if (!c.enabled_ || !c.object().ActiveInHierarchy()) {
        waiting.push_back(ref);
        continue;
      }
      c.started_ = true;
      Dispatch(c, "Start", [&] { c.OnStart(); });
      // Relisted after the handler, so a component that disabled itself while starting stays out
      // of the pass lists.
      Relist(c);
    }
  }
  pendingStarts_ = std::move(waiting);
}

void Engine::RunPhysics() {
  physicsAccumulator_ += settings_.frameSeconds;
  // A frame may run no step or several. If the step were 0.02 s and the frame 0.05 s, the first
  // frame would run two and carry 0.01 s over, and the next would run three. The slack lets a sum
  // that rounding left just short of a step still count.
  while (physicsAccumulator_ + kWaitSlack >= PhysicsWorld::kFixedStep) {
    physicsAccumulator_ -= PhysicsWorld::kFixedStep;
    RunPass(fixedUpdatePass_, "FixedUpdate", &Component::OnFixedUpdate);
    scene_->physics().Step(*this);
    ResumePhysicsRoutines();
  }
  // The slack can leave the accumulator slightly below zero, hence the clamp.
  scene_->physics().Present(std::max(0.0, physicsAccumulator_));
}

void Engine::RunUiEvents() {
  // The queue is emptied before the loop, so events queued by a press handler wait for the next
  // frame.
  for (auto& event : std::exchange(pointerEvents_, {})) {
    if (event.atScreen) {
      pointerRouter_.Handle(*scene_, settings_.screen, *event.atScreen);
      continue;
    }
    // The button was destroyed after the event was queued; the event is dropped without a trace.
    if (!event.button) continue;
    Button& button = *event.button.Peek();
    if (!button.Touch(event.pointer))
      Trace("ui: ignored on " + button.object().Path() +
            (button.object().ActiveInHierarchy() ? " (does not accept presses)" : " (inactive)"));
  }
}

void Engine::Relist(Component& c) {
  // The physics world keeps colliders and bodies in Bullet by the same flags.
  c.object().scene().physics().Changed(c);
  const bool live = c.IsAlive() && c.started_ && c.enabled_ && c.object().ActiveInHierarchy();
  // Repeated calls do nothing here, so a component is not added twice. The physics world is told
  // above this return because it must also hear of changes that leave the listing as it was.
  if (live == c.listed_) return;
  c.listed_ = live;
  const std::pair<unsigned, PassList*> lists[] = {{kUpdatePass, &updatePass_},
                                                  {kLateUpdatePass, &lateUpdatePass_},
                                                  {kFixedUpdatePass, &fixedUpdatePass_}};
  for (auto [bit, list] : lists) {
    // A type known to lack a handler has that bit clear and is not put in that pass's list.
    if (!(c.passes_ & bit)) continue;
    if (live)
      list->Add(c);
    else
      list->Remove(c);
  }
}

void Engine::OnReordered() {
  updatePass_.Reorder();
  lateUpdatePass_.Reorder();
  fixedUpdatePass_.Reorder();
}

void Engine::RunPass(const PassList& list, const char* handlerName, void (Component::*handler)()) {
  // Handlers may enable, disable or activate components, which edits the list through Relist.
  // Looping over a copy keeps the iteration valid, and a component added meanwhile first runs in
  // the next pass.
  snapshot_.assign(list.items().begin(), list.items().end());
  // Objects are only freed at a frame boundary, so the snapshot's pointers stay valid; what
  // was deactivated or disabled by an earlier handler in this pass is skipped. Passes never
  // nest: no handler can start one.
  for (Component* c : snapshot_) {
    if (!c->IsAlive() || !c->object().ActiveInHierarchy() || !c->enabled_) continue;
    Dispatch(*c, handlerName, [c, handler] { (c->*handler)(); });
  }
}

Component* Engine::FindFirstActive(const std::function<bool(const Component&)>& match) const {
  if (!scene_) return nullptr;
  Component* found = nullptr;
  scene_->ForEachObject([&](SceneObject& o, bool active) {
    if (active)
      for (const auto& c : o.components())
        if (match(*c)) {
          found = c.get();
          // False ends the walk; going on would let a later match replace this one.
          return false;
        }
    return true;
  });
  return found;
}

void Engine::QueuePointer(Button& button, Button::Pointer pointer) {
  pointerEvents_.push_back({Ref<Button>(&button), pointer, std::nullopt});
}

void Engine::QueuePointer(const ScreenPointer& pointer) {
  // The empty button and the Down are fillers: RunUiEvents looks at atScreen first and does not
  // read them.
  pointerEvents_.push_back({{}, Button::Pointer::Down, pointer});
}

std::string Engine::Where(const Component& c, const char* handler) const {
  return c.TypeName() + "." + handler;
}

void Engine::LogHandlerError(Component& component, const char* handlerName,
                             const std::exception& e) {
  if (const auto* engineError = dynamic_cast<const EngineError*>(&e))
    log_.Error(engineError->kind(), Where(component, handlerName), component.object().Path(),
               e.what());
  else
    log_.Error(Demangle(typeid(e)), Where(component, handlerName), component.object().Path(),
               e.what());
}

void Engine::LogForeignThrow(Component& component, const char* handlerName) {
  log_.Error(kForeignThrow, Where(component, handlerName), component.object().Path(),
             kForeignMessage);
}

void Engine::DispatchTriggerEnter(Component& component, Collider& other) {
  Dispatch(component, "OnTriggerEnter", [&] { component.OnTriggerEnter(other); });
}

void Engine::DispatchCollisionEnter(Component& component, const Collision& other) {
  Dispatch(component, "OnCollisionEnter", [&] { component.OnCollisionEnter(other); });
}

void Engine::StartRoutine(Component& owner, std::unique_ptr<Routine> routine) {
  RoutineSlot slot{Ref<Component>(&owner), std::move(routine)};
  // The first step has run by now; a routine that ends in it is dropped without being stored.
  if (Resume(slot)) Schedule(std::move(slot), frameRoutines_);
}

bool Engine::Resume(RoutineSlot& slot) {
  // Stays false when MoveNext throws, since the assignment is then skipped; the callers drop such
  // a routine. The slot's owner must be alive on entry.
  bool goesOn = false;
  Routine& routine = *slot.routine;
  // The log names the routine by its class, without the namespaces and enclosing classes.
  std::string name = Demangle(typeid(routine));
  // "game::Spawner::WaveRoutine" becomes "WaveRoutine".
  if (const size_t colons = name.rfind("::"); colons != std::string::npos)
    name.erase(0, colons + 2);
  Dispatch(*slot.owner.Peek(), name.c_str(), [&] { goesOn = routine.MoveNext(); });
  return goesOn;
}

void Engine::Schedule(RoutineSlot slot, std::vector<RoutineSlot>& frameList) {
  const Yield& yielded = slot.routine->Current();
  // Keeps a routine that yields nothing, or a wait of zero seconds, from resuming twice in one
  // frame. At time 2.0 an empty yield gives resumeAt 2.0, already reached, so only this holds it
  // back; a wait of 0.5 gives 2.5. Routines waiting for a physics step are resumed without looking
  // at either value.
  slot.notBeforeFrame = frameCount_ + 1;
  if (yielded && yielded->kind == Wait::Kind::PhysicsStep) {
    physicsRoutines_.push_back(std::move(slot));
    return;
  }
  slot.resumeAt = time_ + (yielded ? yielded->seconds : 0.0);
  frameList.push_back(std::move(slot));
}

void Engine::ResumePhysicsRoutines() {
  // The list is taken out first, so a routine that yields another physics step lands in the fresh
  // list and waits for the next step.
  for (auto& slot : std::exchange(physicsRoutines_, {})) {
    if (!slot.owner) continue;  // ended with its owner, without a further resume
    if (Resume(slot)) Schedule(std::move(slot), frameRoutines_);
  }
}

void Engine::RunFrameRoutines() {
  std::vector<RoutineSlot> next;
  for (auto& slot : std::exchange(frameRoutines_, {})) {
    if (!slot.owner) continue;
    // Rounding can leave game time just short: in doubles, ten frames of 0.1 s add up to
    // 0.9999999999999999, and without the slack a one-second wait would take an eleventh frame.
    if (frameCount_ < slot.notBeforeFrame || time_ + kWaitSlack < slot.resumeAt) {
      next.push_back(std::move(slot));
      continue;
    }
    // Rescheduled into `next`, not frameRoutines_, so it keeps its place among the routines still
    // waiting.
    if (Resume(slot)) Schedule(std::move(slot), next);
  }
  // Routines started during this pass run after those already waiting, in start order.
  for (auto& slot : frameRoutines_) next.push_back(std::move(slot));
  frameRoutines_ = std::move(next);
}

void Engine::Trace(const std::string& line) {
  if (traceListener_) traceListener_(line);
}

// Replaces the listener before it; an empty function turns tracing off.
void Engine::SetTraceListener(std::function<void(const std::string&)> listener) {
  traceListener_ = std::move(listener);
}

}  // namespace engine
