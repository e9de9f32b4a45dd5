/*
 * Keeps a list of enemy tags for each of two rings and steers one pointer from them. Trigger
 * events reach Enter or Exit, which change the ring's list and then call RecalculatePointers. Each
 * listed tag is also watched through a subscription shared by both rings, so its destruction
 * clears it from the lists. The lists hold references that can go empty, so readers test them.
 * Apart from this, Update only keeps the compass on the hull.
 */
#include "game/world/hud/WorldUnitPlayerCompass.h"

#include <algorithm>
#include <limits>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/world/hud/ScreenWorldUnitPlayerCompassTargetTag.h"
#include "game/world/hud/WorldUnitPlayerCompassPointer.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

using Tag = ScreenWorldUnitPlayerCompassTargetTag;

namespace {
// Compares by identity; an entry whose tag is gone reads as null and matches no live tag.
bool Lists(const WorldUnitPlayerCompass::Tags& ring, const Tag* tag) {
    return std::any_of(ring.begin(), ring.end(), [tag](const auto& t) { return t.get() == tag; });
}
// Tags already gone go too: a tag may read as gone while it tells of its own end.
void Unlist(WorldUnitPlayerCompass::Tags& ring, const Tag* tag) {
    std::erase_if(ring, [tag](const auto& t) { return !t.get() || t.get() == tag; });
}
}  // namespace

void WorldUnitPlayerCompass::Reflect(engine::Reflector<WorldUnitPlayerCompass>& r) {
    r.Name("WorldUnitPlayerCompass")
        .Field("questPointer", &WorldUnitPlayerCompass::_questPointer)
        .Field("followTransform", &WorldUnitPlayerCompass::_followTransform)
        .Operation("OnInnerRingTriggerEnter", &WorldUnitPlayerCompass::OnInnerRingTriggerEnter)
        .Operation("OnInnerRingTriggerExit", &WorldUnitPlayerCompass::OnInnerRingTriggerExit)
        .Operation("OnOuterRingTriggerEnter", &WorldUnitPlayerCompass::OnOuterRingTriggerEnter)
        .Operation("OnOuterRingTriggerExit", &WorldUnitPlayerCompass::OnOuterRingTriggerExit);
}

// Defined here, where the tag and pointer types that the header only declares are complete.
WorldUnitPlayerCompass::~WorldUnitPlayerCompass() = default;

void WorldUnitPlayerCompass::Start() {
    // Every captain's ship carries one; only the player's points the way.
    auto* user = gameObject()->GetComponentInParent<WorldUnitUser>(true);
    // A compass with no user above it stays on.
    if (user && !user->userInfo().IsPlayer()) {
        gameObject()->SetActive(false);
        return;
    }
    // Placed at once, so the compass does not wait for its first Update to be on the hull.
    FollowHull();
}

void WorldUnitPlayerCompass::Update() { FollowHull(); }

void WorldUnitPlayerCompass::FollowHull() {
    // Copies the position only; the compass does not turn with the hull.
    if (engine::Transform* hull = _followTransform.get()) transform().SetPosition(hull->position());
}

void WorldUnitPlayerCompass::OnInnerRingTriggerEnter(engine::Ref<engine::Collider> collider) {
    Enter(_innerRingTargetTags, collider.get());
}
void WorldUnitPlayerCompass::OnInnerRingTriggerExit(engine::Ref<engine::Collider> collider) {
    Exit(_innerRingTargetTags, collider.get());
}
void WorldUnitPlayerCompass::OnOuterRingTriggerEnter(engine::Ref<engine::Collider> collider) {
    Enter(_outerRingTargetTags, collider.get());
}
void WorldUnitPlayerCompass::OnOuterRingTriggerExit(engine::Ref<engine::Collider> collider) {
    Exit(_outerRingTargetTags, collider.get());
}

void WorldUnitPlayerCompass::Enter(Tags& ring, engine::Collider* collider) {
    // Colliders without a tag on their own object are ignored, so other things crossing the ring
    // change nothing.
    Tag* tag = collider ? collider->gameObject()->GetComponent<Tag>() : nullptr;
    if (!tag) return;
    // A tag is listed once per ring. A repeated enter adds nothing, so a single exit is enough to
    // remove it.
    if (!Lists(ring, tag)) {
        Watch(tag);
        ring.emplace_back(tag);
    }
    RecalculatePointers();
}

void WorldUnitPlayerCompass::Exit(Tags& ring, engine::Collider* collider) {
    Tag* tag = collider ? collider->gameObject()->GetComponent<Tag>() : nullptr;
    if (!tag || !Lists(ring, tag)) return;
    Unlist(ring, tag);
    // Has to follow Unlist, since it looks at both lists to decide whether the tag is still
    // wanted.
    UnwatchIfUnlisted(tag);
    RecalculatePointers();
}

// One subscription serves a tag however many rings list it: a ship that enters the outer ring and
// then the inner one is found here the second time and not subscribed again.
void WorldUnitPlayerCompass::Watch(Tag* tag) {
    for (const Watched& w : _watched)
        if (w.tag.get() == tag) return;
    _watched.push_back({tag, {tag->destroyedEvents, [this](Tag* t) { TagDestroyedHandler(t); }}});
}

void WorldUnitPlayerCompass::UnwatchIfUnlisted(Tag* tag) {
    // A ship leaving the inner ring is usually still in the outer one, and must stay watched
    // there.
    if (Lists(_innerRingTargetTags, tag) || Lists(_outerRingTargetTags, tag)) return;
    std::erase_if(_watched, [tag](const Watched& w) { return w.tag.get() == tag; });
}

// Unlike Exit, this clears the tag from both rings, as it may have been in either or both when it
// went.
void WorldUnitPlayerCompass::TagDestroyedHandler(Tag* tag) {
    Unlist(_innerRingTargetTags, tag);
    Unlist(_outerRingTargetTags, tag);
    std::erase_if(_watched, [tag](const Watched& w) { return !w.tag.get() || w.tag.get() == tag; });
    RecalculatePointers();
}

engine::Transform* WorldUnitPlayerCompass::GetClosestOuterRingTransform() const {
    engine::Transform* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    engine::Vector3 from = transform().position();
    for (const auto& ref : _outerRingTargetTags) {
        Tag* tag = ref.get();
        if (!tag) continue;
        // Squared distances order the same way as real ones, so no root is needed: 3 and 4 away on
        // two axes gives 25, which beats 5 and 5 with 50.
        float d = (tag->transform().position() - from).sqrMagnitude();
        if (d < best) {
            best = d;
            closest = &tag->transform();
        }
    }
    return closest;
}

void WorldUnitPlayerCompass::RecalculatePointers() {
    WorldUnitPlayerCompassPointer* pointer = _questPointer.get();
    if (!pointer) return;
    // One enemy in the inner ring is enough to hide the pointer, however many are in the outer
    // one. With two ships in the outer ring only, it points at the nearer; once either enters the
    // inner ring, it goes out.
    if (_innerRingTargetTags.empty() && !_outerRingTargetTags.empty()) {
        // The target is set even when the pointer is already in, so it can change ships without
        // playing its entrance again.
        pointer->SetTarget(GetClosestOuterRingTransform());
        if (!pointer->isIn()) pointer->TransitionIn();
    } else if (pointer->isIn()) {
        pointer->TransitionOut();
    }
}

void WorldUnitPlayerCompass::OnDestroy() {
    _innerRingTargetTags.clear();
    _outerRingTargetTags.clear();
    // Drops the subscriptions, whose handlers hold a bare pointer to this compass, so a tag that
    // goes later does not call into it.
    _watched.clear();
}

}  // namespace varnholt
