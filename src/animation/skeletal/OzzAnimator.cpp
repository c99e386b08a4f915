/*
 * Keeps an animator's ordered list of states, the skeleton they are evaluated on and the playable
 * graph that drives them. States are adopted when they enter the list and disowned when they leave
 * it; in between they report changes, which re-sorts the list or compares the skeletons in use
 * with those last merged. The behaviour that CreateGraph puts in the graph makes the poses, and
 * reads the list, skeleton and mappings from here. Removing or clearing states can fire stop
 * events whose handlers change the list, so the list is updated first.
 */
#include "animation/skeletal/OzzAnimator.h"

#include "animation/skeletal/OzzAnimatorPlayableBehaviour.h"
#include "engine/anim/timeline/PlayableGraph.h"
#include "engine/assets/Describe.h"
#include "engine/core/Static.h"

#include <set>

namespace Korvalen::Ozz {

DESCRIBE(OzzAnimator, Engine::Component) {
    FIELD(TriggerEvents);
    FIELD(AnimationStates);
    // Equal orders pass. Sorting matters because AddAnimationState numbers a new state from the
    // last one and AnimationStateOrderChanged does a binary search.
    type.Check([](OzzAnimator& animator) {
        if (!std::ranges::is_sorted(animator.AnimationStates, {}, &OzzAnimatorAnimationState::Order))
            throw Engine::ContentError("Animations states are not in order");
    });
}

namespace {

void LogSkeletonMismatch(const std::string& objectName) {
    const std::string message =
        fmt::format("Enabled animations on OzzAnimator don't have the same skeletons, this will lead to "
                    "reduced performance. OzzAnimator game object: {} {}",
                    objectName, "");
    switch (Engine::Static<OzzRuntimeLogSeveritySettings>().SkeletonMismatchLogType) {
    case Engine::LogLevel::Info: return Engine::Log::Info(message);
    case Engine::LogLevel::Warning: return Engine::Log::Warning(message);
    case Engine::LogLevel::Error: return Engine::Log::Error(message);
    case Engine::LogLevel::Exception: return Engine::Log::Exception(std::make_exception_ptr(Engine::Error(message)));
    }
}

std::set<Engine::Hash128> IdsOf(const std::vector<SkeletonPtr>& skeletons) {
    std::set<Engine::Hash128> ids;
    for (const SkeletonPtr& skeleton : skeletons) ids.insert(skeleton->SkeletonID);
    return ids;
}

} // namespace

void OzzAnimator::Init() {
    // Loops over a copy, because adopting disowns the state first, which can fire stop events that
    // change the list. Adopt leaves the animator's skeleton alone, hence the single UpdateSkeleton
    // at the end.
    for (const StatePtr& state : std::vector(AnimationStates)) state->Adopt(*this);
    CreateGraph();
    UpdateSkeleton();
}

void OzzAnimator::CreateGraph() {
    if (_graph) return;
    _graph = Engine::PlayableGraph::Create(ObjectName());
    _graph->AddOutput("output", _graph->Add<OzzAnimatorPlayableBehaviour>(*this));
}

void OzzAnimator::DestroyGraph() {
    // The member is null before Destroy runs, so a nested call finds no graph to destroy twice.
    if (_graph) std::exchange(_graph, nullptr)->Destroy();
}

void OzzAnimator::Play() {
    if (_graph && IsActiveAndEnabled()) _graph->Play();
}

void OzzAnimator::Stop() {
    // The local copy keeps the graph alive if an event fired by stopping it makes the animator
    // drop its own reference.
    if (const auto graph = _graph) graph->Stop();
}

void OzzAnimator::Evaluate(float deltaTime) {
    if (const auto graph = _graph) graph->Evaluate(deltaTime);
}

bool OzzAnimator::IsPlaying() const {
    return _graph && _graph->IsPlaying();
}

void OzzAnimator::OnDestroyed() {
    ClearAnimationStates();
    DestroyGraph();
}

StatePtr OzzAnimator::AddAnimationState(OzzAnimationClip* clip) {
    const auto state = std::make_shared<OzzAnimatorAnimationState>();
    // Set before Adopt, so the state does not ask for a re-sort of a list it is not on yet. With
    // orders 0 and 5 the new one gets 6.
    state->SetOrder(AnimationStates.empty() ? 0 : AnimationStates.back()->Order() + 1);
    state->SetClip(clip);
    state->Adopt(*this);
    return AnimationStates.emplace_back(state);
}

// An index outside the list throws from at() before anything has changed.
void OzzAnimator::RemoveAnimationStateAt(int index) {
    // Off the list before its stop events fire, since they may change the list.
    const StatePtr state = AnimationStates.at(index);
    AnimationStates.erase(AnimationStates.begin() + index);
    // Comes before Disown, so that stop handlers already see the skeleton without this state.
    UpdateSkeletonIfChanged();
    state->Disown();
}

bool OzzAnimator::RemoveAnimationState(const StatePtr& state) {
    const int index = state ? GetAnimationStateIndexOf(*state) : -1;
    if (index >= 0) RemoveAnimationStateAt(index);
    return index >= 0;
}

void OzzAnimator::ClearAnimationStates() {
    // The list is empty before the first event fires, so a state that a handler adds goes into the
    // new list, and the skeleton is worked out after the last event.
    for (const StatePtr& state : std::exchange(AnimationStates, {})) state->Disown();
    UpdateSkeleton();
}

int OzzAnimator::GetAnimationStateIndexOf(const OzzAnimatorAnimationState& state) const {
    const auto found =
        std::ranges::find_if(AnimationStates, [&state](const StatePtr& listed) { return listed.get() == &state; });
    return found != AnimationStates.end() ? static_cast<int>(found - AnimationStates.begin()) : -1;
}

void OzzAnimator::AnimationStateOrderChanged(const OzzAnimatorAnimationState& state) {
    const int index = GetAnimationStateIndexOf(state);
    if (index < 0) return;
    const StatePtr moved = AnimationStates[index];
    // Taken out before the search, since its new order would break the sorting that lower_bound
    // relies on. It lands ahead of equal orders: in 0, 1, 2, changing the first to 2 puts it
    // between 1 and the old 2.
    AnimationStates.erase(AnimationStates.begin() + index);
    AnimationStates.insert(
        std::ranges::lower_bound(AnimationStates, state.Order(), {}, &OzzAnimatorAnimationState::Order), moved);
}

std::vector<SkeletonPtr> OzzAnimator::SkeletonsInUse() const {
    std::vector<SkeletonPtr> skeletons;
    for (const StatePtr& state : AnimationStates) {
        if (state->EnabledAndValid()) skeletons.push_back(state->Clip()->Skeleton());
    }
    return skeletons;
}

void OzzAnimator::UpdateSkeletonIfChanged() {
    // Compared as sets of IDs, so order and repeats do not count: A, B, A equals B, A. A state
    // that ends through DisableWithoutTriggeringEvents does not come here, so its skeleton stays
    // in use until a later call.
    if (IdsOf(SkeletonsInUse()) != IdsOf(_sourceSkeletons)) UpdateSkeleton();
}

void OzzAnimator::UpdateSkeleton() {
    // Read before the merge renews the mappings, so the message is logged when merging begins and
    // not again while it lasts.
    const bool wasMerged = !_mappings.empty();
    _sourceSkeletons = SkeletonsInUse();
    _skeleton = OzzSkeleton::MergeSkeletons(_sourceSkeletons, _mappings);
    if (!wasMerged && !_mappings.empty()) LogSkeletonMismatch(ObjectName());
}

const std::vector<int>* OzzAnimator::MappingOf(const OzzAnimationClip& clip) const {
    // The result points into _mappings, so it must not be kept across UpdateSkeleton.
    const auto found = _mappings.find(clip.SkeletonID());
    return found != _mappings.end() ? &found->second.Mapping : nullptr;
}

void OzzAnimator::AddAnimationExtension(const Ref<IAnimationExtension>& extension) {
    if (!_graph) throw Engine::InvalidOperationError("Graph invalid!");
    // Dead references are dropped first, because the search calls Order() on the entries. Equal
    // orders stay in the order of their adding. The new extension gets its BindSkeleton call at
    // the next change of skeleton, not here.
    _extensions = AnimationExtensions();
    _extensions.insert(std::ranges::upper_bound(_extensions, extension->Order(), {}, &IAnimationExtension::Order),
                       extension);
}

void OzzAnimator::RemoveAnimationExtension(const Ref<IAnimationExtension>& extension) {
    std::erase(_extensions, extension);
}

std::vector<Ref<IAnimationExtension>> OzzAnimator::AnimationExtensions() const {
    // Being a copy, it can be looped over while extensions are added or removed.
    std::vector<Ref<IAnimationExtension>> living = _extensions;
    std::erase(living, Ref<IAnimationExtension>());
    return living;
}

} // namespace Korvalen::Ozz
