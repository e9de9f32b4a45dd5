// The player's compass: two ring volumes round the player's ship feel the enemy ships' tags.
// While no enemy is inside the inner ring, the pointer shows the way to the nearest one inside
// the outer ring; otherwise it hides. The rings are colliders of their own, not of the hull's
// body, so they follow the hull themselves and nothing else takes them for the ship.
#pragma once

#include <vector>

#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"

namespace engine {
class Collider;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorldUnitPlayerCompassTargetTag;
class WorldUnitPlayerCompassPointer;

class WorldUnitPlayerCompass : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitPlayerCompass>& r);
    ~WorldUnitPlayerCompass() override;

    using Tags = std::vector<engine::Ref<ScreenWorldUnitPlayerCompassTargetTag>>;
    WorldUnitPlayerCompassPointer* questPointer() const { return _questPointer.get(); }
    const Tags& innerRingTargetTags() const { return _innerRingTargetTags; }
    const Tags& outerRingTargetTags() const { return _outerRingTargetTags; }

    void OnInnerRingTriggerEnter(engine::Ref<engine::Collider> collider);
    void OnInnerRingTriggerExit(engine::Ref<engine::Collider> collider);
    void OnOuterRingTriggerEnter(engine::Ref<engine::Collider> collider);
    void OnOuterRingTriggerExit(engine::Ref<engine::Collider> collider);
    void RecalculatePointers();
    // The outer-ring tag nearest to the compass (the first of equals); none when it is empty.
    engine::Transform* GetClosestOuterRingTransform() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Watched {
        engine::Ref<ScreenWorldUnitPlayerCompassTargetTag> tag;
        engine::ScopedSubscription<ScreenWorldUnitPlayerCompassTargetTag*> destroyed;
    };

    void Enter(Tags& ring, engine::Collider* collider);
    void Exit(Tags& ring, engine::Collider* collider);
    void TagDestroyedHandler(ScreenWorldUnitPlayerCompassTargetTag* tag);
    void Watch(ScreenWorldUnitPlayerCompassTargetTag* tag);
    void UnwatchIfUnlisted(ScreenWorldUnitPlayerCompassTargetTag* tag);
    void FollowHull();

    engine::Ref<WorldUnitPlayerCompassPointer> _questPointer;
    engine::TransformRef _followTransform;
    Tags _innerRingTargetTags;
    Tags _outerRingTargetTags;
    std::vector<Watched> _watched;
};

}  // namespace varnholt
