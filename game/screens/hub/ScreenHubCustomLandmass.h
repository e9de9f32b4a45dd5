// Root of a landmass template: the dressing slots and the buildings below it, in hierarchy
// order, collected when it is created.
#pragma once

#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"

namespace varnholt {

class ScreenHubCustomDressable;
class ScreenHubSelectable;

class ScreenHubCustomLandmass : public engine::Component {
public:
    const std::vector<ScreenHubSelectable*>& selectables() const { return _selectables; }
    const std::vector<ScreenHubCustomDressable*>& dressables() const { return _dressables; }

    void SetUp();
    // Every slot takes the piece the hub record names for its type.
    void RefreshCustomization();

    static void Reflect(engine::Reflector<ScreenHubCustomLandmass>& r);

protected:
    void Awake() override { SetUp(); }

private:
    std::vector<ScreenHubCustomDressable*> _dressables;
    std::vector<ScreenHubSelectable*> _selectables;
};

}  // namespace varnholt
