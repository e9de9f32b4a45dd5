// Registration of the timeline player, the timeline asset kind ("*.timeline.json", see
// timeline_asset.h for the shape) and the base track and marker kinds. A scene authors a player
// with its reference table:
//
//   { "type": "TimelinePlayer", "timeline": "ShipSinkingTimeline", "playOnAwake": true,
//     "wrapMode": "Hold", "updateMode": "UnscaledGameTime",
//     "references": [ { "name": "harbourShot", "object": "harbourShot" } ] }
//
// Wrap modes: "None", "Hold", "Loop". Update modes: "GameTime", "UnscaledGameTime", "Manual".
// A module's own tracks, clips and markers register with engine::RegisterType like components.
#pragma once

namespace engine {

// Harmless when repeated.
void RegisterTimelineTypes();

}  // namespace engine
