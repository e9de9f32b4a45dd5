// The floating label over a user ship: the captain's name, kept over the ship as the main
// camera sees it.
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

protected:
    // Before the labels place themselves after the updates.
    void Update() override;

private:
    engine::Ref<engine::ui::Text> _nameText;
};

}  // namespace varnholt
