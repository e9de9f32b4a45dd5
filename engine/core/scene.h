// A loaded scene: an ordered list of root objects. Scenes are loaded additively; objects are
// created in the world's active scene unless a parent says otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Transform;
class World;

class Scene : public Object {
public:
    Scene(World& world, std::string name) : _world(world), _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    World& world() const { return _world; }
    const std::vector<Transform*>& roots() const { return _roots; }
    bool unloading() const { return _unloading; }

private:
    friend class World;
    friend class Transform;
    World& _world;
    std::string _name;
    std::vector<Transform*> _roots;
    bool _unloading = false;
};

}  // namespace engine
