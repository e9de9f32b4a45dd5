// The floating label over a user ship: the captain's name.
#pragma once

#include <string>

#include "engine/assets/reflection.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class WorldUnitUIUser : public engine::Component {
public:
    void SetUsername(const std::string& username);
    static void Reflect(engine::Reflector<WorldUnitUIUser>& r);

private:
    engine::Ref<engine::ui::Text> _nameText;
};

}  // namespace varnholt
