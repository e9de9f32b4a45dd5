// The team's bar of stars: markers at each star's score requirement, filled to the team score.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/reflection.h"
#include "engine/core/component.h"

namespace varnholt {

class UIStarScoreBar : public engine::Component {
public:
    void SetUpMarkers(const std::vector<int32_t>& markerScoreRequirements) {
        _markerScoreRequirements = markerScoreRequirements;
    }
    void SetScore(int32_t teamScore) { _score = teamScore; }
    const std::vector<int32_t>& markerScoreRequirements() const { return _markerScoreRequirements; }
    int32_t score() const { return _score; }

    static void Reflect(engine::Reflector<UIStarScoreBar>& r) { r.Name("UIStarScoreBar"); }

private:
    std::vector<int32_t> _markerScoreRequirements;
    int32_t _score = 0;
};

}  // namespace varnholt
