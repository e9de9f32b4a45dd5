/*
 * Derives a timeline's length when none is authored: the latest clip end or marker time, muted
 * tracks included, and 0 for an empty timeline.
 */
#include "engine/timeline/timeline_asset.h"

#include <algorithm>

namespace engine {

double TimelineAsset::duration() const {
    if (_duration > 0) return _duration;
    double last = 0;
    for (const auto& m : _markers) last = std::max(last, m->time());
    for (const auto& track : _tracks) {
        for (const auto& clip : track->clips()) last = std::max(last, clip->end());
        for (const auto& m : track->markers()) last = std::max(last, m->time());
    }
    return last;
}

}  // namespace engine
