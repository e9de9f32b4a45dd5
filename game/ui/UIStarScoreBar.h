// The team's bar of stars: one marker at each star's score requirement along the bar, a fill
// for the team score and a second fill up to the last star reached. Markers only ever fill.
// Marker 0 is authored under the marker holder; the others are made from the same template.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"
#include "game/app/InstanceHandle.h"

namespace varnholt {

class UIStarScoreBarMarker;

class UIStarScoreBar : public engine::Component {
public:
    void SetUpMarkers(const std::vector<int32_t>& markerScoreRequirements);
    void SetScore(int32_t score);

    const std::vector<int32_t>& markerScoreRequirements() const { return _markerScoreRequirements; }
    const std::vector<engine::Ref<UIStarScoreBarMarker>>& markers() const { return _markers; }
    int32_t lastMarkerIndex() const { return _lastMarkerIndex; }
    engine::ui::Image* fillImage() const { return _fillImage.get(); }
    engine::ui::Image* fullImage() const { return _fullImage.get(); }
    engine::ui::Text* scoreText() const { return _scoreText.get(); }

    static void Reflect(engine::Reflector<UIStarScoreBar>& r);

protected:
    void Awake() override;

private:
    float FractionOf(int32_t score) const;

    engine::Ref<engine::ui::Text> _scoreText;
    engine::Ref<engine::ui::Image> _fillImage;
    engine::Ref<engine::ui::Image> _fullImage;
    engine::Ref<engine::ui::RectTransform> _markerHolder;
    engine::AssetReference _markerTemplate;
    std::vector<engine::Ref<UIStarScoreBarMarker>> _markers;
    std::vector<InstanceHandle<UIStarScoreBarMarker>> _markerCopies;
    std::vector<int32_t> _markerScoreRequirements;
    int32_t _lastMarkerIndex = -1;
};

}  // namespace varnholt
