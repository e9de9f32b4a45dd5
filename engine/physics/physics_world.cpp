// The physics world over Bullet.
//
// Sections: Broadphase filter, Lifetime and registration, Rebuilding, Stepping, Contacts and
// notifications, Queries, Debug lines.
//
// Every Bullet object carries a Tag as its user pointer. A body is one btRigidBody whose shape is
// a compound of its solid colliders (child index = position in `solids`). Static colliders and
// every trigger (attached to a body or not) are plain collision objects of their own; triggers
// never take part in contact response. Bullet's own gravity and damping stay off: velocities
// are integrated here before each step, so the drag model is the one rigidbody.h describes.
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace physics_detail {

struct BodyRecord;
struct ColliderRecord;

// Stored in Bullet's untyped user pointer, so this must be the type read back everywhere. One of
// the two pointers is set. Tags sit inside records held by unique_ptr, so their addresses stay
// fixed while the record vectors grow.
struct Tag {
    BodyRecord* body = nullptr;          // set on a body's rigid body
    ColliderRecord* collider = nullptr;  // set on a standalone collider's object
};

// Takes one of three forms after Prepare. A solid on a body has body and childIndex but no object;
// a static solid has an object and no body; a trigger has an object, and also a body when one is
// found above it. A collider whose shape can't be built has neither body nor object.
struct ColliderRecord {
    Collider* collider = nullptr;
    uint32_t id = 0;
    int layer = 0;
    bool trigger = false;
    bool dirty = true;
    std::unique_ptr<btCollisionShape> shape;
    // Bullet's mesh interface keeps pointers into these two arrays rather than copies, so they
    // must stay unchanged for as long as the shape is in use.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    Vector3 centerOffset;                       // scaled centre, in the object's rotation frame
    BodyRecord* body = nullptr;                 // the body it belongs to (solid or trigger)
    int childIndex = -1;                        // index in the body's compound (solid only)
    std::unique_ptr<btCollisionObject> object;  // standalone object (static solid or trigger)
    bool inWorld = false;
    btTransform lastPose;
    bool placed = false;
    Tag tag;
};

// Kinematic bodies are driven through their motion state, so Bullet derives their velocity.
struct KinematicMotion : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = pose; }
    // Bullet offers poses back through this call. They are dropped because the pose here is input
    // only, written by Prepare, RebuildBody and Step.
    void setWorldTransform(const btTransform&) override {}
};

// The Bullet body is made by RebuildBody, so it is null between registration and the next Prepare.
// The applied and last values remember what Bullet was told, which lets Step and Prepare push only
// what changed.
struct BodyRecord {
    Rigidbody* rb = nullptr;
    bool dirty = true;
    bool teleport = true;
    bool kinematic = false;
    bool inWorld = false;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    KinematicMotion motion;
    std::vector<ColliderRecord*> solids;
    std::vector<ColliderRecord*> triggers;
    uint32_t layerBits = 0;
    float appliedMass = -1;
    // No valid constraint set has all bits on, so this value makes the next step write the factors
    // to Bullet.
    uint32_t appliedConstraints = ~0u;
    Vector3 lastPosition;
    Quaternion lastRotation;
    Vector3 stepVelocity;  // velocity the step started with, for relative velocities
    Tag tag;
};

namespace {
btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// Bullet expects a unit rotation, hence the normalizing before the conversion.
btTransform Pose(Vector3 p, Quaternion q) { return btTransform(ToBt(q.normalized()), ToBt(p)); }

// Compares exactly, without a tolerance, so even the smallest edit of a transform counts as a
// move. This works because the remembered values are read back from the same transform.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The layers that meet any of `layers` (a broadphase proxy's mask).
int LayersMeeting(const uint32_t* masks, uint32_t layers) {
    uint32_t meets = 0;
    // Visits the set bits from the lowest up, clearing one each turn. For layers 0b10010 it
    // combines masks[1] and masks[4]. With no layers the result is 0, so a body without solid
    // colliders pairs with nothing.
    for (; layers; layers &= layers - 1) meets |= masks[std::countr_zero(layers)];
    return static_cast<int>(meets);
}

// Contacts closer than this start touching; touching ones end beyond the second distance, so
// resting contacts do not flicker.
constexpr float kEnterDistance = 1e-3f;
// The gap between the two limits is the hysteresis: a pair 0.01 apart stays touching if it already
// was, but doesn't begin to touch.
constexpr float kStayDistance = 0.02f;

// See the PhysicsWorld constructor.
constexpr float kBoundsPrediction = 0.25f;
}  // namespace
}  // namespace physics_detail

using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;
using physics_detail::Tag;
using namespace physics_detail;

// [SECTION] Broadphase filter

struct PhysicsWorld::Impl {
    // Every broadphase proxy carries its layers as its group and the layers they meet as its
    // mask (the matrix is symmetric, so one side's test decides), which turns most overlapping
    // bounds away before a pointer is followed.
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            // Rejects by layer first, which needs only the two proxies. A body's proxy holds the
            // union of its solids' layers, so this is a coarse test, and CollectContacts checks
            // the exact pair of colliders again.
            if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
            auto* t0 = static_cast<const Tag*>(
                static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
            auto* t1 = static_cast<const Tag*>(
                static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
            if (!t0 || !t1) return false;
            return Candidates(*t0, *t1);
        }
    };

    // Bullet refreshes the bounds of every awake object in each step. Standalone colliders
    // (static ones and triggers) are placed, and their bounds refreshed, by Prepare only when
    // their transforms move, so they are left asleep for Bullet; pairs are looked at whether
    // their objects sleep or not (no body here ever sleeps).
    //
    // A trigger only asks whether it overlaps, and a sphere against a box answers that exactly
    // at a fraction of the general convex search that Bullet gives the pair otherwise (sensing
    // spheres around hulls are most of a battle's pairs). Solid pairs keep Bullet's choice.
    struct Dispatcher : btCollisionDispatcher {
        explicit Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
            // The algorithm is written for the sphere as its first object; this tells it that the
            // box comes first.
            boxSphere.m_swapped = true;
        }
        // Bullet's own version also drops a pair when both objects are asleep. Triggers are kept
        // asleep here, so two triggers on different bodies would never be noticed with it.
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            return a->checkCollideWith(b) && b->checkCollideWith(a);
        }
        btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a,
                                            const btCollisionObjectWrapper* b,
                                            btPersistentManifold* shared,
                                            ebtDispatcherQueryType type) override {
            btCollisionAlgorithmCreateFunc* create = nullptr;
            // Only contact requests are taken over. Closest-point requests, such as the pair test
            // in StillTouching, need distances for separated shapes and go to Bullet. The shapes
            // come from the wrappers, so a box that is a child of a body's compound qualifies as
            // well.
            if (type == BT_CONTACT_POINT_ALGORITHMS &&
                !(a->getCollisionObject()->hasContactResponse() &&
                  b->getCollisionObject()->hasContactResponse())) {
                int sa = a->getCollisionShape()->getShapeType();
                int sb = b->getCollisionShape()->getShapeType();
                if (sa == SPHERE_SHAPE_PROXYTYPE && sb == BOX_SHAPE_PROXYTYPE) create = &sphereBox;
                if (sa == BOX_SHAPE_PROXYTYPE && sb == SPHERE_SHAPE_PROXYTYPE) create = &boxSphere;
            }
            if (!create) return btCollisionDispatcher::findAlgorithm(a, b, shared, type);
            // The algorithm is allocated through the dispatcher given here, so that Bullet can
            // free it the usual way. The shared manifold is passed on because the children of a
            // compound write into one manifold.
            btCollisionAlgorithmConstructionInfo info;
            info.m_dispatcher1 = this;
            info.m_manifold = shared;
            return create->CreateCollisionAlgorithm(info, a, b);
        }
        btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    };

    // Collects Bullet's wireframe as lines. The colour Bullet passes is ignored in favour of the
    // one that CollectDebugLines sets before each object.
    struct DebugDrawer : btIDebugDraw {
        std::vector<DebugLine>* out = nullptr;
        Color color;
        void drawLine(const btVector3& from, const btVector3& to, const btVector3&) override {
            out->push_back({FromBt(from), FromBt(to), color});
        }
        void drawContactPoint(const btVector3&, const btVector3&, btScalar, int,
                              const btVector3&) override {}
        void reportErrorWarning(const char* text) override { Log::Warning(text); }
        void draw3dText(const btVector3&, const char*) override {}
        void setDebugMode(int) override {}
        int getDebugMode() const override { return DBG_DrawWireframe; }
    };

    // The order of these members matters. The dynamics world takes the addresses of the
    // dispatcher, broadphase, solver and configuration, so they must be built before it and
    // destroyed after it.
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    Filter filter;
    btEmptyShape emptyShape;

    std::vector<std::unique_ptr<BodyRecord>> bodies;         // registration order
    std::vector<std::unique_ptr<ColliderRecord>> colliders;  // registration order (= id order)
    // Lets a pair key from the previous step be checked against the colliders that still exist.
    // Ids count upwards and aren't handed out again, so an old key can't match a newer collider.
    std::unordered_map<uint32_t, ColliderRecord*> byId;
    uint32_t nextId = 1;
    bool anyDirty = false;
    // Must stay sorted, since CompareWithTouching searches it by bisection.
    std::vector<uint64_t> touching;  // pairs (low id << 32 | high id) touching after last step

    static BodyRecord* BodyOf(const Tag& t) {
        return t.body ? t.body : (t.collider ? t.collider->body : nullptr);
    }
    static bool IsTrigger(const Tag& t) { return t.collider && t.collider->trigger; }
    static bool IsSimulated(const Tag& t) { return t.body && !t.body->kinematic; }
    // Layers meet as the proxies' groups and masks say (see Filter); beyond that a pair needs a
    // body on one side, two different bodies, and contact response on one side unless a
    // trigger is in it.
    static bool Candidates(const Tag& a, const Tag& b) {
        BodyRecord* ba = BodyOf(a);
        BodyRecord* bb = BodyOf(b);
        // Two static colliders, or static triggers, have no body between them and never pair. The
        // next test can then compare the pointers, knowing that at least one is set.
        if (!ba && !bb) return false;
        if (ba == bb) return false;
        // A kinematic body against static geometry or another kinematic body is turned away,
        // unless a trigger is involved, because neither side could be pushed.
        return IsTrigger(a) || IsTrigger(b) || IsSimulated(a) || IsSimulated(b);
    }

    // The collider a contact belongs to: a compound child of a body, or a standalone object.
    static ColliderRecord* Resolve(const btCollisionObject* object, int index) {
        auto* tag = static_cast<const Tag*>(object->getUserPointer());
        if (!tag) return nullptr;
        // Must come before the index is used: for a static triangle mesh the index is a triangle,
        // not a child of a compound.
        if (tag->collider) return tag->collider;
        if (!tag->body) return nullptr;
        auto& solids = tag->body->solids;
        if (index >= 0 && index < static_cast<int>(solids.size())) return solids[index];
        // Some results carry no usable child index. With a single solid the answer is still
        // certain; with several it would be a guess, so null is returned and the callers skip the
        // contact.
        return solids.size() == 1 ? solids[0] : nullptr;
    }
};

// [SECTION] Lifetime and registration

namespace {
PhysicsWorld* s_current = nullptr;
}

PhysicsWorld* PhysicsWorld::current() { return s_current; }

PhysicsWorld::PhysicsWorld(World& world) : _world(world), _impl(std::make_unique<Impl>()) {
    for (auto& mask : _collisionMasks) mask = PhysicsLayers::kAllLayers;
    _impl->dynamics.setGravity(btVector3(0, 0, 0));
    _impl->dynamics.getPairCache()->setOverlapFilterCallback(&_impl->filter);
    _impl->dynamics.setForceUpdateAllAabbs(false);
    // Moving bounds are padded ahead of their motion by a share of their size, so the wide
    // volumes that follow a ship (its sight, its guns' range, the compass) are not re-inserted
    // into the tree, and paired afresh against everything they cover, in every step.
    _impl->broadphase.setVelocityPrediction(kBoundsPrediction);
    // The newest world becomes the current one, and the destructor clears the pointer only if it
    // still refers to the world being destroyed.
    s_current = this;
    _step = {world.physicsStepEvent, [this](float dt) { Step(dt); }};
    // Components enabled before this world existed are picked up here. Register ignores one that
    // already belongs to a world, so nothing is entered twice.
    for (Rigidbody* rb : world.FindObjectsOfType<Rigidbody>())
        if (rb->isActiveAndEnabled()) Register(rb);
    for (Collider* c : world.FindObjectsOfType<Collider>())
        if (c->isActiveAndEnabled()) Register(c);
}

PhysicsWorld::~PhysicsWorld() {
    auto& dyn = _impl->dynamics;
    // Objects leave the dynamics world before the records that own them are cleared, as Bullet
    // holds plain pointers to them. The components' back pointers are reset too, so none is left
    // pointing at a freed record.
    for (auto& c : _impl->colliders) {
        if (c->inWorld) dyn.removeCollisionObject(c->object.get());
        c->collider->_world = nullptr;
        c->collider->_record = nullptr;
    }
    for (auto& b : _impl->bodies) {
        if (b->inWorld) dyn.removeRigidBody(b->body.get());
        b->rb->_world = nullptr;
        b->rb->_record = nullptr;
    }
    _impl->colliders.clear();
    _impl->bodies.clear();
    if (s_current == this) s_current = nullptr;
}

size_t PhysicsWorld::bodyCount() const { return _impl->bodies.size(); }
size_t PhysicsWorld::colliderCount() const { return _impl->colliders.size(); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= PhysicsLayers::kCount || b >= PhysicsLayers::kCount) return;
    // Both directions are written because the broadphase filter tests one side only. Ignoring
    // layers 3 and 5 clears bit 5 of mask 3 and bit 3 of mask 5; with equal layers the same bit is
    // written twice.
    if (ignore) {
        _collisionMasks[a] &= ~(1u << b);
        _collisionMasks[b] &= ~(1u << a);
    } else {
        _collisionMasks[a] |= 1u << b;
        _collisionMasks[b] |= 1u << a;
    }
    // Pairs already in the broadphase were admitted under the old matrix.
    for (auto& b2 : _impl->bodies) b2->dirty = true;
    for (auto& c : _impl->colliders) c->dirty = true;
    _impl->anyDirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || b < 0 || a >= PhysicsLayers::kCount || b >= PhysicsLayers::kCount) return false;
    return (_collisionMasks[a] & (1u << b)) == 0;
}

void PhysicsWorld::Register(Rigidbody* rb) {
    // A body belongs to at most one world, and registering it again does nothing.
    if (rb->_world) return;
    auto record = std::make_unique<BodyRecord>();
    record->rb = rb;
    // The tag points back at its own record, which is why the record is created on the heap before
    // it is moved into the list.
    record->tag.body = record.get();
    rb->_world = this;
    rb->_record = record.get();
    _impl->bodies.push_back(std::move(record));
    // Colliders below it may now belong to it.
    for (auto& c : _impl->colliders)
        if (c->collider->transform().IsChildOf(&rb->transform())) c->dirty = true;
    _impl->anyDirty = true;
}

namespace {
// A solid collider leaving its body takes its shape out of the body's compound, so the body
// leaves the simulation until it is rebuilt (before the next step or query).
void RemoveFromBody(btDiscreteDynamicsWorld& dynamics, ColliderRecord* c) {
    if (!c->body) return;
    // Only solids have a child index, so a departing trigger leaves the body in the simulation.
    // The compound points at the solid's shape without owning it, and the caller is about to
    // replace or free that shape.
    if (c->childIndex >= 0 && c->body->inWorld) {
        dynamics.removeRigidBody(c->body->body.get());
        c->body->inWorld = false;
    }
    std::erase(c->body->solids, c);
    std::erase(c->body->triggers, c);
    // Set for triggers as well, because the rebuild also refreshes the body's layer bits.
    c->body->dirty = true;
    c->body = nullptr;
    c->childIndex = -1;
}
}  // namespace

void PhysicsWorld::Unregister(Rigidbody* rb) {
    BodyRecord* record = rb->_record;
    if (!record) return;
    if (record->inWorld) _impl->dynamics.removeRigidBody(record->body.get());
    // The freed colliders are marked so that the next Prepare searches again: they join a body
    // further up the hierarchy, or become standalone.
    for (ColliderRecord* c : record->solids) {
        c->body = nullptr;
        c->dirty = true;
    }
    for (ColliderRecord* c : record->triggers) {
        c->body = nullptr;
        c->dirty = true;
    }
    rb->_world = nullptr;
    rb->_record = nullptr;
    // Destroys the record and the Bullet body with it, so it comes after the removal from the
    // dynamics world and after the last use of the record.
    std::erase_if(_impl->bodies, [&](auto& b) { return b.get() == record; });
    _impl->anyDirty = true;
}

void PhysicsWorld::Register(Collider* collider) {
    if (collider->_world) return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = collider;
    // Ids grow with registration and records are appended, so the list stays in id order. Pair
    // keys and query results are sorted by this number, which gives them a repeatable order.
    record->id = _impl->nextId++;
    record->tag.collider = record.get();
    collider->_world = this;
    collider->_record = record.get();
    collider->_id = record->id;
    _impl->byId[record->id] = record.get();
    _impl->colliders.push_back(std::move(record));
    _impl->anyDirty = true;
}

void PhysicsWorld::Unregister(Collider* collider) {
    ColliderRecord* record = collider->_record;
    if (!record) return;
    if (record->inWorld) _impl->dynamics.removeCollisionObject(record->object.get());
    RemoveFromBody(_impl->dynamics, record);
    // With the id gone, a pair still listed as touching is dropped at the next notification
    // without an exit.
    _impl->byId.erase(record->id);
    collider->_world = nullptr;
    collider->_record = nullptr;
    std::erase_if(_impl->colliders, [&](auto& c) { return c.get() == record; });
    _impl->anyDirty = true;
}

void PhysicsWorld::MarkChanged(Collider* collider) {
    if (!collider->_record) return;
    // Only marks the record. The rebuild waits for the next Prepare, so several changes before a
    // step or query cost one rebuild.
    collider->_record->dirty = true;
    _impl->anyDirty = true;
}

void PhysicsWorld::MarkChanged(Rigidbody* rb) {
    if (!rb->_record) return;
    rb->_record->dirty = true;
    _impl->anyDirty = true;
}

void PhysicsWorld::Teleport(Rigidbody* rb) {
    // Makes the next Prepare place the body even if its transform compares equal. anyDirty isn't
    // needed, since the placement loop runs on each call.
    if (rb->_record) rb->_record->teleport = true;
}

Rigidbody* Collider::attachedRigidbody() const {
    // Answers from the last Prepare: a collider registered or moved to another parent since then
    // still reports the old state, or null if it hasn't been prepared yet.
    return _record && _record->body ? _record->body->rb : nullptr;
}

// [SECTION] Rebuilding

namespace {

// The shape of a collider at its object's current world scale; null when it has none.
std::unique_ptr<btCollisionShape> BuildShape(ColliderRecord& r) {
    Collider* c = r.collider;
    // Negative scales are made positive, so a mirrored box still gets valid extents.
    Vector3 s = Abs(c->transform().lossyScale());
    r.centerOffset = Vector3::Scale(c->center(), s);
    switch (c->type()) {
        case ColliderType::Box: {
            Vector3 half = Vector3::Scale(static_cast<BoxCollider*>(c)->size(), s) * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            float smallest = std::min({half.x, half.y, half.z});
            // The collision margin is a fifth of the smallest half extent, held between 0.0001 and
            // 0.04. A half extent of 0.5 would give 0.1 and is cut to 0.04; one of 0.05 gives
            // 0.01, which keeps thin boxes from being mostly margin.
            box->setMargin(std::min(0.04f, std::max(smallest * 0.2f, 1e-4f)));
            return box;
        }
        case ColliderType::Sphere: {
            // A sphere can't be stretched, so the largest axis scale is used and the shape covers
            // the object under uneven scaling.
            float scale = std::max({s.x, s.y, s.z});
            return std::make_unique<btSphereShape>(
                std::max(static_cast<SphereCollider*>(c)->radius() * scale, 1e-4f));
        }
        case ColliderType::Capsule: {
            auto* cap = static_cast<CapsuleCollider*>(c);
            int axis = cap->direction();
            // Takes the two axes across the capsule's length. For direction 1 these are z and x.
            float radialScale = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            float radius = std::max(cap->radius() * radialScale, 1e-4f);
            // The component's height includes the round ends, while Bullet wants only the straight
            // part. Height 2 with radius 0.5 gives 1; height 0.8 with the same radius would give
            // −0.2 and becomes 0, which is a sphere.
            float cylinder = std::max(cap->height() * s[axis] - 2 * radius, 0.0f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
        case ColliderType::Mesh: {
            auto* mesh = static_cast<MeshCollider*>(c);
            const auto& verts = mesh->vertices();
            if (mesh->convex()) {
                // Fewer than four points can't enclose a volume.
                if (verts.size() < 4) return nullptr;
                auto hull = std::make_unique<btConvexHullShape>();
                // The false puts off the bounds update, which is then done once after the loop
                // instead of per point.
                for (Vector3 v : verts) hull->addPoint(ToBt(Vector3::Scale(v, s)), false);
                hull->recalcLocalAabb();
                hull->setMargin(0.01f);
                return hull;
            }
            const auto& idx = mesh->indices();
            // Whole division drops a trailing incomplete triangle: 7 indices give 2 triangles, and
            // the first 6 indices are copied.
            size_t triangles = idx.size() / 3;
            if (triangles == 0) return nullptr;
            // Bullet doesn't check indices against the vertex count, so one bad index would read
            // outside the array. The collider gets no shape instead.
            for (uint32_t i : idx)
                if (i >= verts.size()) return nullptr;
            r.meshVertices.clear();
            for (Vector3 v : verts) {
                Vector3 sv = Vector3::Scale(v, s);
                r.meshVertices.insert(r.meshVertices.end(), {sv.x, sv.y, sv.z});
            }
            r.meshIndices.assign(idx.begin(), idx.begin() + triangles * 3);
            // Handed the record's own arrays, as the interface refers to them by pointer. The
            // strides are the byte sizes of three indices and of three coordinates.
            r.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(triangles), r.meshIndices.data(), 3 * sizeof(int),
                static_cast<int>(verts.size()), r.meshVertices.data(), 3 * sizeof(btScalar));
            return std::make_unique<btBvhTriangleMeshShape>(r.meshInterface.get(), true);
        }
    }
    return nullptr;
}

// World placement of a collider's shape: its object's placement with the centre offset.
btTransform ShapePose(const ColliderRecord& r) {
    // Scale doesn't appear here because BuildShape has already put it into the shape and the
    // centre offset, so that must have run first.
    const Transform& t = r.collider->transform();
    Quaternion q = t.rotation();
    return Pose(t.position() + q * r.centerOffset, q);
}

}  // namespace

// Brings colliders and bodies up to date with their components, then placements with their
// transforms. Runs before every step and every query.
void PhysicsWorld::Prepare() {
    // Three stages in a fixed order: changed colliders, then changed bodies, then placements.
    // Colliders come first because joining or leaving a body marks that body for a rebuild, and
    // placements come last because they need the Bullet objects to exist.
    auto& impl = *_impl;
    auto& dyn = impl.dynamics;
    // Climbs from the collider's own object to the root and takes the nearest body registered in
    // this world. A body without a record here is passed over, so an outer one can still be found.
    auto findBody = [this](Collider* c) -> BodyRecord* {
        for (const Transform* t = &c->transform(); t; t = t->parent())
            if (auto* rb = t->gameObject()->GetComponent<Rigidbody>())
                if (rb->_record && rb->_world == this) return rb->_record;
        return nullptr;
    };
    if (impl.anyDirty) {
        impl.anyDirty = false;
        for (auto& b : impl.bodies)
            if (b->kinematic != b->rb->_isKinematic) b->dirty = true;
        for (auto& cp : impl.colliders) {
            ColliderRecord& c = *cp;
            if (!c.dirty) continue;
            c.dirty = false;
            // The collider is taken out completely before its new shape is built, since Bullet
            // would otherwise hold a pointer to the old one. It is then added afresh, which also
            // renews its pairs under the current layer matrix.
            if (c.inWorld) dyn.removeCollisionObject(c.object.get());
            c.inWorld = false;
            c.object.reset();
            RemoveFromBody(dyn, &c);
            c.layer = c.collider->layer();
            c.trigger = c.collider->isTrigger();
            c.shape = BuildShape(c);
            c.placed = false;
            // Without a shape the collider stays outside the world until it is marked changed
            // again.
            if (!c.shape) continue;
            BodyRecord* body = findBody(c.collider);
            bool triangleMesh = c.collider->type() == ColliderType::Mesh &&
                                !static_cast<MeshCollider*>(c.collider)->convex();
            if (body && triangleMesh) {
                Log::Warning("a triangle mesh collider on a body is left out (\"" +
                             c.collider->gameObject()->name() + "\"); make it convex");
                continue;
            }
            // A solid on a body gets no Bullet object of its own. It is only listed here, and
            // RebuildBody puts its shape into the compound.
            if (body && !c.trigger) {
                c.body = body;
                body->solids.push_back(&c);
                body->dirty = true;
                continue;
            }
            // A trigger keeps its own object but remembers its body, which is how Candidates
            // avoids pairing it with that body's other colliders.
            c.body = body;
            if (body) body->triggers.push_back(&c);
            c.object = std::make_unique<btCollisionObject>();
            c.object->setCollisionShape(c.shape.get());
            c.object->setUserPointer(&c.tag);
            // A trigger still produces contacts for the notifications; the no-response flag keeps
            // the solver from acting on them.
            if (c.trigger)
                c.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
            else
                c.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            c.lastPose = ShapePose(c);
            c.object->setWorldTransform(c.lastPose);
            c.placed = true;
            const uint32_t group = 1u << c.layer;
            dyn.addCollisionObject(c.object.get(), static_cast<int>(group),
                                   LayersMeeting(_collisionMasks, group));
            c.object->forceActivationState(ISLAND_SLEEPING);  // see Impl::Dispatcher
            c.inWorld = true;
        }
        for (auto& bp : impl.bodies) {
            BodyRecord& b = *bp;
            if (!b.dirty) continue;
            b.dirty = false;
            RebuildBody(b);
        }
    }

    // Moved transforms teleport bodies and move standalone colliders.
    for (auto& bp : impl.bodies) {
        BodyRecord& b = *bp;
        const Transform& t = b.rb->transform();
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        // What Step wrote to the transform was stored in the last values, so the simulation's own
        // motion isn't taken for a teleport. Only a change from outside, or an explicit request,
        // gets past this line.
        if (!b.teleport && Same(p, b.lastPosition) && Same(q, b.lastRotation)) continue;
        b.teleport = false;
        b.lastPosition = p;
        b.lastRotation = q;
        btTransform pose = Pose(p, q);
        b.body->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the difference between this pose and the
        // next one. Setting both to the same pose keeps a teleport from turning into a huge
        // velocity.
        b.body->setInterpolationWorldTransform(pose);
        // Bullet reads kinematic poses from the motion state, so without this the body would jump
        // back to its old place in the next step.
        b.motion.pose = pose;
        // Refreshed at once, since a query may follow without a step in between.
        if (b.inWorld) dyn.updateSingleAabb(b.body.get());
    }
    for (auto& cp : impl.colliders) {
        ColliderRecord& c = *cp;
        if (!c.inWorld) continue;
        // Triggers on bodies are covered here too. Their pose follows from their own transform, so
        // after a simulated body has moved they catch up at the next Prepare.
        btTransform pose = ShapePose(c);
        if (c.placed && SamePose(pose, c.lastPose)) continue;
        c.lastPose = pose;
        c.placed = true;
        c.object->setWorldTransform(pose);
        dyn.updateSingleAabb(c.object.get());
    }
}

void PhysicsWorld::RebuildBody(BodyRecord& b) {
    auto& dyn = _impl->dynamics;
    // The old body must be out of the world before its compound and the body itself are replaced
    // below.
    if (b.inWorld) dyn.removeRigidBody(b.body.get());
    b.inWorld = false;
    Rigidbody* rb = b.rb;
    b.kinematic = rb->_isKinematic;
    const Transform& t = rb->transform();
    btTransform bodyPose = Pose(t.position(), t.rotation());
    // Children are stored relative to the body. With the body at x = 10 and a collider at x = 12,
    // neither rotated, the child sits at x = 2.
    btTransform inverse = bodyPose.inverse();
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    uint32_t solidLayers = 0;  // what the body's own proxy holds: its triggers have their own
    for (size_t i = 0; i < b.solids.size(); ++i) {
        ColliderRecord* c = b.solids[i];
        // The child's position in the compound must equal its position in the solids list, because
        // Resolve uses the index from a contact to look up that list.
        c->childIndex = static_cast<int>(i);
        b.compound->addChildShape(inverse * ShapePose(*c), c->shape.get());
        solidLayers |= 1u << c->layer;
    }
    b.layerBits = solidLayers;
    // Queries use these wider bits as a first test. The proxy gets only the solids' layers, since
    // each trigger has a proxy of its own.
    for (ColliderRecord* c : b.triggers) b.layerBits |= 1u << c->layer;
    btCollisionShape* shape =
        b.solids.empty() ? static_cast<btCollisionShape*>(&_impl->emptyShape) : b.compound.get();
    float mass = b.kinematic ? 0.0f : rb->_mass;
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) {
        // With no shape to compute from, each axis gets a tenth of the mass, so mass 40 gives 4.
        // Bullet takes an inertia of zero as immovable, and torques would then have no effect.
        if (b.solids.empty())
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else
            b.compound->calculateLocalInertia(mass, inertia);
    }
    // Only kinematic bodies get the motion state. A simulated body is placed and read directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass, b.kinematic ? &b.motion : nullptr, shape,
                                                  inertia);
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_startWorldTransform = bodyPose;
    // Must precede the construction of the body, because Bullet takes the start pose from the
    // motion state when there is one and ignores the start transform above.
    b.motion.pose = bodyPose;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.tag);
    b.body->setFlags(BT_DISABLE_WORLD_GRAVITY);  // and no gyroscopic terms
    // Velocities are set from outside in each step without waking the body, so it must not be
    // allowed to fall asleep.
    b.body->setActivationState(DISABLE_DEACTIVATION);
    if (b.kinematic)
        b.body->setCollisionFlags(b.body->getCollisionFlags() |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.solids.empty())
        b.body->setCollisionFlags(b.body->getCollisionFlags() |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    b.appliedMass = mass;
    // The new Bullet body starts with its axes free, so the next step has to write the constraints
    // again.
    b.appliedConstraints = ~0u;
    b.lastPosition = t.position();
    b.lastRotation = t.rotation();
    b.teleport = false;
    dyn.addRigidBody(b.body.get(), static_cast<int>(solidLayers),
                     LayersMeeting(_collisionMasks, solidLayers));
    b.body->setGravity(btVector3(0, 0, 0));
    b.inWorld = true;
}

// [SECTION] Stepping

namespace {
// Works for movement and rotation because the y and z bits follow the x bit in both groups. With
// FreezePositionY, FreezeRotationX and FreezeRotationZ (4 + 16 + 64 = 84), the rotation call
// clears x and z, and the movement call clears y.
Vector3 Freeze(Vector3 v, uint32_t constraints, uint32_t xBit) {
    if (constraints & xBit) v.x = 0;
    if (constraints & (xBit << 1)) v.y = 0;
    if (constraints & (xBit << 2)) v.z = 0;
    return v;
}
// Bullet multiplies the impulses of its solver by these factors, so a contact can't push a body
// along a frozen axis.
btVector3 Factor(uint32_t constraints, uint32_t xBit) {
    return btVector3(constraints & xBit ? 0.0f : 1.0f, constraints & (xBit << 1) ? 0.0f : 1.0f,
                     constraints & (xBit << 2) ? 0.0f : 1.0f);
}
}  // namespace

void PhysicsWorld::Step(float dt) {
    // Written this way round so that a NaN is refused along with zero and negative steps.
    if (!(dt > 0)) return;
    Prepare();
    auto& impl = *_impl;
    for (auto& bp : impl.bodies) {
        BodyRecord& b = *bp;
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            if (rb._hasMovePosition || rb._hasMoveRotation) {
                // A request for only a position or only a rotation takes the other half from the
                // current transform.
                Vector3 p = rb._hasMovePosition ? rb._movePosition : rb.transform().position();
                Quaternion q = rb._hasMoveRotation ? rb._moveRotation : rb.transform().rotation();
                // The world-space motion from the old pose to the new one. Applied to a trigger's
                // pose it carries the trigger along rigidly: a body going from x = 3 to x = 5
                // shifts its triggers by 2.
                btTransform delta = Pose(p, q) * b.motion.pose.inverse();
                b.motion.pose = Pose(p, q);
                // Bullet moves the body before it looks for contacts: its triggers go along.
                for (ColliderRecord* c : b.triggers) {
                    if (!c->inWorld) continue;
                    c->lastPose = delta * c->lastPose;
                    c->object->setWorldTransform(c->lastPose);
                    impl.dynamics.updateSingleAabb(c->object.get());
                }
            }
        } else {
            if (rb._hasMovePosition || rb._hasMoveRotation) {
                Vector3 p = rb._hasMovePosition ? rb._movePosition : rb.transform().position();
                Quaternion q = rb._hasMoveRotation ? rb._moveRotation : rb.transform().rotation();
                btTransform pose = Pose(p, q);
                // A simulated body jumps to the requested pose at once. The last values are left
                // alone, so the comparison after the simulation sees the change and writes it to
                // the transform.
                body.setWorldTransform(pose);
                body.setInterpolationWorldTransform(pose);
            }
            // A new mass is applied in place, without rebuilding the body. The inertia depends on
            // the mass and has to be computed again with it.
            if (b.appliedMass != rb._mass) {
                btVector3 inertia(1, 1, 1);
                if (b.solids.empty())
                    inertia *= 0.1f * rb._mass;
                else
                    b.compound->calculateLocalInertia(rb._mass, inertia);
                body.setMassProps(rb._mass, inertia);
                b.appliedMass = rb._mass;
            }
            if (b.appliedConstraints != rb._constraints) {
                body.setLinearFactor(Factor(rb._constraints, kFreezePositionX));
                body.setAngularFactor(Factor(rb._constraints, kFreezeRotationX));
                b.appliedConstraints = rb._constraints;
            }
            // The world-space inertia used for torques below must match the current rotation and
            // mass, both of which may have changed above.
            body.updateInertiaTensor();
            float invMass = 1.0f / rb._mass;
            // Forces and accelerations are spread over the step, impulses and velocity changes act
            // in full. With mass 40 and a step of 0.02, a force of 80 adds 0.04 while an impulse
            // of 80 adds 2.
            Vector3 v = rb._velocity + (rb._force * invMass + rb._acceleration) * dt +
                        rb._impulse * invMass + rb._velocityChange;
            if (rb._useGravity) v += _gravity * dt;
            // Dividing instead of subtracting means that a strong drag slows the body but can't
            // reverse it. With drag 1.5 and a step of 0.02 the divisor is 1.03, so a speed of 10
            // becomes about 9.71.
            v /= 1.0f + rb._drag * dt;
            v = Freeze(v, rb._constraints, kFreezePositionX);
            const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
            // Torque and angular impulse pass through the inverse inertia, so a body with more
            // inertia turns less. The other two inputs are added directly and ignore it.
            Vector3 w = rb._angularVelocity +
                        FromBt(invInertia * ToBt(rb._torque * dt + rb._angularImpulse)) +
                        rb._angularAcceleration * dt + rb._angularVelocityChange;
            w /= 1.0f + rb._angularDrag * dt;
            float speed = w.magnitude();
            // Scales the whole vector, so the limit changes the speed of the turn but not its
            // axis.
            if (speed > rb._maxAngularVelocity) w *= rb._maxAngularVelocity / speed;
            w = Freeze(w, rb._constraints, kFreezeRotationX);
            body.setLinearVelocity(ToBt(v));
            body.setAngularVelocity(ToBt(w));
            // Kept from before the solver runs, because a contact changes the body's velocity and
            // Collision reports the speed of the approach.
            b.stepVelocity = v;
        }
        // Inputs count for one step only. Forces given to a kinematic body are cleared here as
        // well, without having had any effect.
        rb._force = rb._acceleration = rb._impulse = rb._velocityChange = Vector3::zero();
        rb._torque = rb._angularAcceleration = rb._angularImpulse = rb._angularVelocityChange =
            Vector3::zero();
        rb._hasMovePosition = rb._hasMoveRotation = false;
    }

    // With zero substeps Bullet advances once by exactly dt, with no time carried over and no
    // interpolation between steps.
    impl.dynamics.stepSimulation(dt, 0, dt);

    for (auto& bp : impl.bodies) {
        BodyRecord& b = *bp;
        Rigidbody& rb = *b.rb;
        const btTransform& pose = b.kinematic ? b.motion.pose : b.body->getWorldTransform();
        Vector3 p = FromBt(pose.getOrigin());
        Quaternion q = FromBt(pose.getRotation());
        Transform& t = rb.transform();
        // The transform is written only when the pose really changed, so a resting body doesn't
        // touch it.
        if (!Same(p, b.lastPosition) || !Same(q, b.lastRotation)) {
            t.SetPositionAndRotation(p, q);
            // Read back instead of copied from the pose, so that the next Prepare compares like
            // with like even if the transform's arithmetic alters the last digits.
            b.lastPosition = t.position();
            b.lastRotation = t.rotation();
        }
        if (b.kinematic) {
            // Derived by Bullet from the change of pose, so a body driven by requested positions
            // still reports a velocity.
            rb._velocity = FromBt(b.body->getLinearVelocity());
            rb._angularVelocity = FromBt(b.body->getAngularVelocity());
            b.stepVelocity = rb._velocity;
        } else {
            // Frozen axes are cleared again after the solver, so that the component reads exactly
            // zero there.
            rb._velocity =
                Freeze(FromBt(b.body->getLinearVelocity()), rb._constraints, kFreezePositionX);
            rb._angularVelocity =
                Freeze(FromBt(b.body->getAngularVelocity()), rb._constraints, kFreezeRotationX);
        }
    }

    // Comes after the loop so that listeners find the transforms and velocities of the bodies
    // already updated.
    Notify();
}

// [SECTION] Contacts and notifications

namespace {

struct ContactSample {
    uint64_t key;
    ColliderRecord* low;   // lower id
    ColliderRecord* high;  // higher id
    float distance;
    Vector3 point;
    Vector3 normalToLow;  // from the higher-id collider towards the lower-id one
};

uint64_t PairKey(uint32_t a, uint32_t b) {
    // The order of the arguments doesn't matter: ids 7 and 3 give 3 in the upper half and 7 in the
    // lower both ways. Sorting the keys sorts by the lower id first, then by the higher.
    return a < b ? (uint64_t(a) << 32 | b) : (uint64_t(b) << 32 | a);
}

// Holds what a delivery needs, so it doesn't have to go back to the records, which a listener may
// have caused to be freed by then. The references tell whether the colliders themselves are still
// alive.
struct PendingNotice {
    bool enter;
    bool trigger;
    Ref<Collider> a, b;  // a has the lower id
    Vector3 velocityA, velocityB;
    std::vector<ContactSample> points;
};

Vector3 VelocityOf(const ColliderRecord* c) {
    // Static colliders count as standing still. Only the body's linear velocity is used, not the
    // extra speed of a point on a turning body.
    return c->body ? c->body->stepVelocity : Vector3::zero();
}

// Every component listening on the collider's object, and on its body's object.
template <class Listener>
std::vector<std::pair<Ref<Component>, Listener*>> ListenersOf(Collider* c) {
    // The list is complete before the first listener is called, so a listener that adds or removes
    // components doesn't disturb the walk over the object's own list.
    std::vector<std::pair<Ref<Component>, Listener*>> out;
    auto collect = [&](GameObject* go) {
        for (auto& component : go->components())
            if (auto* l = dynamic_cast<Listener*>(component.get()))
                out.push_back({Ref<Component>(component.get()), l});
    };
    collect(c->gameObject());
    // When the body sits on the same object as the collider, its listeners were collected above
    // and must not be called twice.
    if (Rigidbody* rb = c->attachedRigidbody())
        if (rb->gameObject() != c->gameObject()) collect(rb->gameObject());
    return out;
}

Collision MakeCollision(Collider* self, Collider* other, Vector3 vSelf, Vector3 vOther,
                        const std::vector<ContactSample>& points, bool selfIsLow) {
    Collision c;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    c.thisCollider = self;
    c.relativeVelocity = vSelf - vOther;
    for (const ContactSample& s : points) {
        ContactPoint p;
        p.point = s.point;
        // Samples hold the normal towards the lower id. The other side gets it reversed, so each
        // receiver sees it pointing at itself.
        p.normal = selfIsLow ? s.normalToLow : -s.normalToLow;
        p.separation = s.distance;
        p.thisCollider = self;
        p.otherCollider = other;
        c.contacts.push_back(p);
    }
    return c;
}

// The Bullet object holding a collider, or null when it is not in the world.
const btCollisionObject* ObjectOf(const ColliderRecord* c) {
    if (c->object && c->inWorld) return c->object.get();
    if (c->body && c->body->inWorld && c->childIndex >= 0) return c->body->body.get();
    return nullptr;
}

bool StillTouching(btDiscreteDynamicsWorld& dynamics, ColliderRecord* a, ColliderRecord* b) {
    struct Distance : btCollisionWorld::ContactResultCallback {
        ColliderRecord *a = nullptr, *b = nullptr;
        float closest = INFINITY;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            ColliderRecord* c0 = PhysicsWorld::Impl::Resolve(w0->getCollisionObject(), w0->m_index);
            ColliderRecord* c1 = PhysicsWorld::Impl::Resolve(w1->getCollisionObject(), w1->m_index);
            // A body's compound may report contacts of its other children, so only the wanted pair
            // counts, in either order.
            if ((c0 == a && c1 == b) || (c0 == b && c1 == a))
                closest = std::min(closest, static_cast<float>(cp.getDistance()));
            return 0;
        }
    };
    const btCollisionObject* oa = ObjectOf(a);
    const btCollisionObject* ob = ObjectOf(b);
    // A collider that isn't in the world can't touch, and two solids of the same body share one
    // Bullet object.
    if (!oa || !ob || oa == ob) return false;
    Distance distance;
    distance.a = a;
    distance.b = b;
    // Makes the test report pairs that are apart by up to this distance. With no result the
    // distance stays infinite and the pair counts as apart.
    distance.m_closestDistanceThreshold = kStayDistance;
    dynamics.contactPairTest(const_cast<btCollisionObject*>(oa), const_cast<btCollisionObject*>(ob),
                             distance);
    return distance.closest <= kStayDistance;
}

// Every contact point between two colliders that may collide, sorted by pair (the lower id
// first on each side); the points of one pair keep Bullet's order.
std::vector<ContactSample> CollectContacts(PhysicsWorld::Impl& impl, const uint32_t* masks) {
    std::vector<ContactSample> samples;
    int manifolds = impl.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = impl.dispatcher.getManifoldByIndexInternal(i);
        // A manifold exists as soon as two bounding boxes overlap, so it may hold no contacts at
        // all.
        int n = m->getNumContacts();
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderRecord* c0 = PhysicsWorld::Impl::Resolve(m->getBody0(), pt.m_index0);
            ColliderRecord* c1 = PhysicsWorld::Impl::Resolve(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Tests the two colliders' own layers, since the broadphase admitted a body by the
            // combined layers of its solids.
            if (!(masks[c0->layer] & (1u << c1->layer))) continue;
            if (c0->body && c0->body == c1->body) continue;
            bool lowIs0 = c0->id < c1->id;
            Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from body 1 towards body 0
            Vector3 point =
                (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
            samples.push_back({PairKey(c0->id, c1->id), lowIs0 ? c0 : c1, lowIs0 ? c1 : c0,
                               pt.getDistance(), point, lowIs0 ? normal : -normal});
        }
    }
    // Brings the points of a pair together, even when they came from different manifolds, so that
    // the comparison can walk them as groups.
    std::stable_sort(samples.begin(), samples.end(),
                     [](const ContactSample& a, const ContactSample& b) { return a.key < b.key; });
    return samples;
}

// The pairs that start touching (enter) and those that stop (exit) against what touched after
// the last step, which is replaced by what touches now. Exits come first.
std::vector<PendingNotice> CompareWithTouching(PhysicsWorld::Impl& impl,
                                               const std::vector<ContactSample>& samples) {
    std::vector<uint64_t> now, sampled;
    std::vector<PendingNotice> enters;
    for (size_t i = 0; i < samples.size();) {
        sampled.push_back(samples[i].key);
        size_t end = i;
        float closest = samples[i].distance;
        // Finds the end of the group and its smallest distance; one point that is close enough
        // makes the pair touch.
        while (end < samples.size() && samples[end].key == samples[i].key)
            closest = std::min(closest, samples[end++].distance);
        uint64_t key = samples[i].key;
        bool was = std::binary_search(impl.touching.begin(), impl.touching.end(), key);
        if (closest <= (was ? kStayDistance : kEnterDistance)) {
            now.push_back(key);
            if (!was) {
                PendingNotice notice;
                notice.enter = true;
                notice.trigger = samples[i].low->trigger || samples[i].high->trigger;
                notice.a = samples[i].low->collider;
                notice.b = samples[i].high->collider;
                notice.velocityA = VelocityOf(samples[i].low);
                notice.velocityB = VelocityOf(samples[i].high);
                // Uses the wider distance, so a first contact also lists neighbouring points that
                // are slightly apart.
                for (size_t k = i; k < end; ++k)
                    if (samples[k].distance <= kStayDistance) notice.points.push_back(samples[k]);
                enters.push_back(std::move(notice));
            }
        }
        i = end;
    }

    // Pairs no longer touching exit, unless a side has left the world (no exits for those).
    // Bullet drops a pair's contacts now and then while the solver holds it a hair apart, so a
    // pair that merely has no contacts is measured before it is let go.
    std::vector<PendingNotice> notices;
    std::vector<uint64_t> kept;
    for (uint64_t key : impl.touching) {
        if (std::binary_search(now.begin(), now.end(), key)) continue;
        auto a = impl.byId.find(uint32_t(key >> 32));
        auto b = impl.byId.find(uint32_t(key & 0xffffffffu));
        // A collider that was unregistered is missing from the map, and its pair is forgotten
        // here.
        if (a == impl.byId.end() || b == impl.byId.end()) continue;
        // Only a pair without contacts is measured. One that was sampled and is missing from the
        // current list has already been found too far apart.
        if (!std::binary_search(sampled.begin(), sampled.end(), key) &&
            StillTouching(impl.dynamics, a->second, b->second)) {
            kept.push_back(key);
            continue;
        }
        PendingNotice notice;
        notice.enter = false;
        notice.trigger = a->second->trigger || b->second->trigger;
        notice.a = a->second->collider;
        notice.b = b->second->collider;
        notice.velocityA = VelocityOf(a->second);
        notice.velocityB = VelocityOf(b->second);
        notices.push_back(std::move(notice));
    }
    now.insert(now.end(), kept.begin(), kept.end());
    // The kept pairs were appended at the end, so the order has to be restored for the searches of
    // the next step.
    std::sort(now.begin(), now.end());
    impl.touching = std::move(now);
    for (auto& e : enters) notices.push_back(std::move(e));
    return notices;
}

// Each side's listeners hear of the other, while both colliders still exist.
void Deliver(const std::vector<PendingNotice>& notices) {
    for (const PendingNotice& n : notices) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? n.a.get() : n.b.get();
            Collider* other = side == 0 ? n.b.get() : n.a.get();
            // If either collider has been destroyed by an earlier listener, the other side isn't
            // told either.
            if (!self || !other) break;
            if (n.trigger) {
                for (auto& [ref, listener] : ListenersOf<ITriggerListener>(self)) {
                    // Checked before each call, since the previous listener may have destroyed
                    // this component or one of the colliders.
                    if (!ref || !n.a || !n.b) continue;
                    if (n.enter)
                        listener->OnTriggerEnter(*other);
                    else
                        listener->OnTriggerExit(*other);
                }
            } else {
                Vector3 vSelf = side == 0 ? n.velocityA : n.velocityB;
                Vector3 vOther = side == 0 ? n.velocityB : n.velocityA;
                // Built once for each side and passed to its listeners in turn. The bodies in it
                // are looked up at this moment, not when the contact was found.
                Collision collision =
                    MakeCollision(self, other, vSelf, vOther, n.points, side == 0);
                for (auto& [ref, listener] : ListenersOf<ICollisionListener>(self)) {
                    if (!ref || !n.a || !n.b) continue;
                    if (n.enter)
                        listener->OnCollisionEnter(collision);
                    else
                        listener->OnCollisionExit(collision);
                }
            }
        }
    }
}

}  // namespace

void PhysicsWorld::Notify() {
    // The comparison is finished and the touching list replaced before the first listener runs, so
    // a listener may change the world without disturbing it.
    Deliver(CompareWithTouching(*_impl, CollectContacts(*_impl, _collisionMasks)));
}

// [SECTION] Queries

namespace {

bool PassesQuery(const ColliderRecord* c, uint32_t mask, QueryTriggerInteraction triggers) {
    if (!(mask & (1u << c->layer))) return false;
    return !c->trigger || triggers == QueryTriggerInteraction::Collide;
}

bool ObjectPassesQuery(const btCollisionObject* object, uint32_t mask,
                       QueryTriggerInteraction triggers) {
    auto* tag = static_cast<const Tag*>(object->getUserPointer());
    if (!tag) return false;
    if (tag->collider) return PassesQuery(tag->collider, mask, triggers);
    // A coarse test for bodies: one matching collider lets the body through, and the callbacks
    // then check the collider that was actually hit.
    return tag->body && (tag->body->layerBits & mask) && !tag->body->solids.empty();
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query = nullptr;
    uint32_t mask = 0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
    std::vector<ColliderRecord*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Replaces Bullet's own group and mask test, so a query depends on the given mask and not
        // on the collision matrix.
        return object != query && ObjectPassesQuery(object, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Positive distances are near misses, which Bullet reports as well.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the two objects in either order, so the side that isn't the query is
        // picked here.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
        ColliderRecord* c =
            PhysicsWorld::Impl::Resolve(other->getCollisionObject(), other->m_index);
        if (c && PassesQuery(c, mask, triggers)) found.push_back(c);
        return 0;
    }
};

std::vector<Collider*> Sorted(std::vector<ColliderRecord*>& found) {
    // A collider is found once per contact point, so duplicates are common. Sorting by id puts
    // them side by side for the removal and makes the result independent of Bullet's order.
    std::sort(found.begin(), found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (ColliderRecord* c : found) out.push_back(c->collider);
    return out;
}

std::vector<Collider*> Overlap(btDiscreteDynamicsWorld& dynamics, btCollisionShape& shape,
                               Vector3 center, Quaternion rotation, uint32_t layerMask,
                               QueryTriggerInteraction triggers) {
    // Lives only for this call and is never added to the world, so it can't appear in another
    // query.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(Pose(center, rotation));
    OverlapCallback callback;
    callback.query = &query;
    callback.mask = layerMask;
    callback.triggers = triggers;
    dynamics.contactTest(&query, callback);
    return Sorted(callback.found);
}

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents,
                                                Quaternion rotation, uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    Vector3 half = Abs(halfExtents);
    btBoxShape box(ToBt(half));
    // The same margin rule as for box colliders in BuildShape.
    box.setMargin(std::min(0.04f, std::max(std::min({half.x, half.y, half.z}) * 0.2f, 1e-4f)));
    // Changes made since the last step are applied first, so a query sees the scene as its
    // components describe it now.
    Prepare();
    return Overlap(_impl->dynamics, box, center, rotation, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    Prepare();
    return Overlap(_impl->dynamics, sphere, center, Quaternion::identity(), layerMask, triggers);
}

namespace {
struct RayCallback : btCollisionWorld::RayResultCallback {
    uint32_t mask = 0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    ColliderRecord* hit = nullptr;
    btVector3 normal;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPassesQuery(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                                 triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a body Bullet puts the index of the compound's child in this field. Without it
        // Resolve gets −1 and can answer only for a standalone collider or a body with one solid.
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* c = PhysicsWorld::Impl::Resolve(r.m_collisionObject, index);
        // Returning the unchanged fraction leaves the ray at its length, so a filtered collider
        // doesn't hide what lies behind it.
        if (!c || !PassesQuery(c, mask, triggers)) return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            hit = c;
            // Some shapes report the normal in their own frame, which then has to be turned by the
            // object's rotation.
            normal = normalInWorld
                         ? r.m_hitNormalLocal
                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        }
        return m_closestHitFraction;
    }
};
}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 dir = direction.normalized();
    // A zero direction gives no ray. The second test also refuses a NaN distance.
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
    Prepare();
    // An infinite distance would give an end point that Bullet can't use, so the length is
    // limited.
    maxDistance = std::min(maxDistance, 1e7f);
    Vector3 end = origin + dir * maxDistance;
    RayCallback callback;
    callback.mask = layerMask;
    callback.triggers = triggers;
    _impl->dynamics.rayTest(ToBt(origin), ToBt(end), callback);
    if (!callback.hit) return false;
    hit.collider = callback.hit->collider;
    // The fraction refers to the limited length: 0.25 of a ray of 200 is 50. The output is written
    // only after a hit, so a miss leaves the caller's value alone.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.point = origin + dir * hit.distance;
    hit.normal = FromBt(callback.normal.normalized());
    return true;
}

// [SECTION] Debug lines

void PhysicsWorld::CollectDebugLines(std::vector<DebugLine>& out) {
    Prepare();
    Impl::DebugDrawer drawer;
    drawer.out = &out;
    auto& dyn = _impl->dynamics;
    dyn.setDebugDrawer(&drawer);
    for (auto& b : _impl->bodies) {
        if (!b->inWorld || b->solids.empty()) continue;
        // Kinematic bodies are drawn in blue and simulated ones in green.
        drawer.color = b->kinematic ? Color(0.3f, 0.5f, 1) : Color(0.2f, 1, 0.3f);
        dyn.debugDrawObject(b->body->getWorldTransform(), b->compound.get(), btVector3(1, 1, 1));
    }
    for (auto& c : _impl->colliders) {
        if (!c->inWorld) continue;
        // Triggers are drawn in yellow, static colliders in grey.
        drawer.color = c->trigger ? Color(1, 0.9f, 0.2f) : Color(0.6f, 0.6f, 0.6f);
        dyn.debugDrawObject(c->object->getWorldTransform(), c->shape.get(), btVector3(1, 1, 1));
    }
    // The drawer is a local variable, so Bullet must let go of it before the method returns.
    dyn.setDebugDrawer(nullptr);
}

}  // namespace engine
