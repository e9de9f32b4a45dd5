/*
 * Shows a score against a row of star requirements. SetUpMarkers comes first: it stores the
 * requirements, builds one marker for each and places them; SetScore then moves the fill and fills
 * the markers that are reached. Requirements and markers share their index, and the last
 * requirement stands for the full length, so the list should ascend.
 */
#include "game/ui/UIStarScoreBar.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/IntEx.h"
#include "game/ui/UIStarScoreBarMarker.h"

namespace varnholt {

void UIStarScoreBar::Awake() {
    if (_scoreText) _scoreText->SetText("0");
}

float UIStarScoreBar::FractionOf(int32_t score) const {
    // Avoids dividing by zero. With requirements 1000, 2500 and 5000, a score of 2500 gives 0.5.
    if (_markerScoreRequirements.empty() || _markerScoreRequirements.back() == 0) return 0;
    return static_cast<float>(score) / static_cast<float>(_markerScoreRequirements.back());
}

void UIStarScoreBar::SetUpMarkers(const std::vector<int32_t>& markerScoreRequirements) {
    _markerScoreRequirements = markerScoreRequirements;
    _markerCopies.clear();
    _markers.clear();
    _lastMarkerIndex = -1;
    UIStarScoreBarMarker* first =
        _markerHolder
            ? _markerHolder->gameObject()->GetComponentInChildren<UIStarScoreBarMarker>(true)
            : nullptr;
    if (!first) return;
    _markers.push_back(first);
    engine::Transform* parent = first->transform().parent();
    for (size_t i = 1; i < _markerScoreRequirements.size(); ++i) {
        InstanceHandle<UIStarScoreBarMarker> copy(
            AssetLoader::InstantiateObject<UIStarScoreBarMarker>(_markerTemplate, parent));
        // Stopping here rather than skipping keeps each marker at the index of its requirement;
        // there may then be fewer markers than requirements, which SetScore checks for.
        if (!copy) break;
        _markers.push_back(copy.get());
        _markerCopies.push_back(std::move(copy));
    }
    const float width = _markerHolder->rect().width;
    for (size_t i = 0; i < _markers.size(); ++i) {
        engine::ui::RectTransform* rect = _markers[i]->rectTransform();
        if (!rect) continue;
        // Only x changes: on a holder 600 wide, a fraction of 0.2 puts the marker at 120.
        rect->SetAnchoredPosition(
            {width * FractionOf(_markerScoreRequirements[i]), rect->anchoredPosition().y});
    }
}

void UIStarScoreBar::SetScore(int32_t score) {
    if (_fillImage) _fillImage->SetFillAmount(FractionOf(score));
    const int32_t last = static_cast<int32_t>(_markerScoreRequirements.size()) - 1;
    // One jump can pass several stars: from none reached, 3000 against 1000, 2500 and 5000 fills
    // the first two. The index only grows here, so a lower score later shortens the fill but
    // leaves the markers filled. With no requirements the last index is -1 and the loop does not
    // run.
    while (_lastMarkerIndex < last && score >= _markerScoreRequirements[_lastMarkerIndex + 1]) {
        ++_lastMarkerIndex;
        if (static_cast<size_t>(_lastMarkerIndex) < _markers.size() && _markers[_lastMarkerIndex])
            _markers[_lastMarkerIndex]->Fill();
        if (_fullImage)
            _fullImage->SetFillAmount(FractionOf(_markerScoreRequirements[_lastMarkerIndex]));
    }
    if (_scoreText) _scoreText->SetText(IntEx::SeparateIntoThousands(score));
}

void UIStarScoreBar::Reflect(engine::Reflector<UIStarScoreBar>& r) {
    r.Name("UIStarScoreBar")
        .Field("scoreText", &UIStarScoreBar::_scoreText)
        .Field("fillImage", &UIStarScoreBar::_fillImage)
        .Field("fullImage", &UIStarScoreBar::_fullImage)
        .Field("markerHolder", &UIStarScoreBar::_markerHolder)
        .Field("markerTemplate", &UIStarScoreBar::_markerTemplate);
}

}  // namespace varnholt
