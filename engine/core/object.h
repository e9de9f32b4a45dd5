// Base of everything in a scene that can be destroyed and referred to weakly.
#pragma once

#include <memory>

#include "engine/core/life.h"

namespace engine {

class Object {
public:
    Object() : _life(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _life->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return _life; }

private:
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
