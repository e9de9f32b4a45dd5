// Forward declarations of the core module, for headers that only pass pointers around.
#pragma once

namespace engine {
struct Vector2;
struct Vector3;
struct Quaternion;
struct Color;
struct Matrix4x4;
class Object;
class GameObject;
class Transform;
class Component;
class Scene;
class World;
class CancellationToken;
template <class T>
class Task;
template <class T>
class Ref;
}  // namespace engine
