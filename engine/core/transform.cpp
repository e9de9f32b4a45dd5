/*
 * Maintains the transform tree and computes world poses lazily. Setters store local values and
 * mark the subtree dirty; the next read of the world matrix rebuilds it from the parent's and
 * caches it. World-space setters convert through the parent and end in the same local fields.
 * Reparenting also moves the subtree between scenes and tells the world when its active state
 * flips.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

void Transform::MarkDirty() {
    hasChanged = true;
    if (_dirty) return;  // descendants of a dirty transform are dirty already
    _dirty = true;
    for (Transform* child : _children) child->MarkDirty();
}

// Takes the transform out of its sibling or root list, using the scene it still belongs to, so a
// scene change must come afterwards. Until AttachTo runs, it is in no list.
void Transform::DetachFromParent() {
    std::vector<Transform*>& list = _parent ? _parent->_children : _gameObject->_scene->_roots;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    _parent = nullptr;
}

void Transform::AttachTo(Transform* parent, int index) {
    _parent = parent;
    std::vector<Transform*>& list = parent ? parent->_children : _gameObject->_scene->_roots;
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf counts the transform itself, so this also rejects parenting it to itself.
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // Read before detaching, because the pose is derived from the old chain of parents.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    GameObject* go = _gameObject;
    World& world = go->world();
    bool wasActive = go->_activeInHierarchy;
    std::vector<Component*> leaving;
    if (wasActive) world.CollectSubtree(go, leaving);

    DetachFromParent();
    // Without a new parent the object becomes a root of the scene it is already in.
    Scene* newScene = parent ? parent->_gameObject->_scene : go->_scene;
    if (newScene != go->_scene) {
        // Every descendant stores its own scene pointer, so the whole subtree is walked.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->_gameObject->_scene = newScene;
            for (Transform* c : t->_children) stack.push_back(c);
        }
    }
    // The huge index is clamped to the list size, which appends.
    AttachTo(parent, 1 << 30);
    // Needed even when the world pose is not kept, since the same local values now give another
    // pose.
    MarkDirty();
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // Per axis, world scale 2 under parent scale 4 gives local 0.5. A zero parent axis cannot
        // be divided out, so the world value is used as it is.
        auto safeDivide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({safeDivide(worldScale.x, parentScale.x),
                       safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }

    // Compared with wasActive below, so components are notified only if the active state flipped;
    // a move between two active parents calls neither GoAway nor ComeAlive.
    world.RecomputeActive(go);
    if (wasActive && !go->_activeInHierarchy) {
        world.GoAway(leaving);
    } else if (!wasActive && go->_activeInHierarchy) {
        std::vector<Component*> arriving;
        world.CollectSubtree(go, arriving);
        world.ComeAlive(arriving);
    }
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& list =
        _parent ? _parent->_children : _gameObject->_scene->_roots;
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& list = _parent ? _parent->_children : _gameObject->_scene->_roots;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C, and any
    // index past the end makes it last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

// Matches one name per level among direct children. Siblings may share a name: if the first match
// lacks the rest of the path, the next one is tried.
Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->_gameObject->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = q.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    _localPosition = p;
    _localRotation = q.normalized();
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (_dirty) {
        Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        if (_parent) {
            // Asking the parent first cleans all ancestors before this one. That keeps the rule
            // MarkDirty relies on: below a dirty transform, everything is dirty.
            _localToWorld = _parent->localToWorldMatrix() * local;
            // Rotation is cached apart from the matrix, from which it could not be read back
            // directly once scale is mixed in.
            _worldRotation = (_parent->rotation() * _localRotation).normalized();
        } else {
            _localToWorld = local;
            _worldRotation = _localRotation;
        }
        _dirty = false;
    }
    return _localToWorld;
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

Quaternion Transform::rotation() const {
    // Called for its side effect of refreshing _worldRotation.
    localToWorldMatrix();
    return _worldRotation;
}

// Multiplies local scales up the chain and ignores rotation, so it is only approximate when a
// rotated child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent) s = Vector3::Scale(s, t->_localScale);
    return s;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q for the local rotation.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * q : q);
}

// Writes both fields before a single MarkDirty, so the subtree is walked once.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    if (_parent) {
        _localPosition = _parent->InverseTransformPoint(p);
        _localRotation = (Quaternion::Inverse(_parent->rotation()) * q).normalized();
    } else {
        _localPosition = p;
        _localRotation = q.normalized();
    }
    MarkDirty();
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point as well as the object. Half a turn about the y axis through
    // (1,0,0) takes (3,0,0) to (-1,0,0).
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 direction = target - position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (direction.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace engine
