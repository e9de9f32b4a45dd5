// Registration of the camera rig with the reflection registry. A scene authors the director on
// its camera and the shots on objects of their own:
//
//   { "id": "eye", "components": [ { "type": "Camera", "fieldOfView": 45 },
//                                  { "type": "CameraDirector" } ] },
//   { "id": "follow", "components": [
//       { "type": "FollowCamera", "followTarget": "ship", "lookAtTarget": "ship",
//         "offset": [0, 26, -22], "lookAtOffset": [0, 1, 0], "damping": 0.25,
//         "blendIn": { "style": "EaseInOut", "duration": 1.5 } } ] },
//   { "id": "harbourShot", "active": false, "position": [40, 12, -30], "rotation": [20, -60, 0],
//     "components": [ { "type": "VirtualCamera", "priority": 10, "fieldOfView": 35,
//                       "blendIn": { "style": "Linear", "duration": 2 } } ] }
//
// Blend styles: "Cut", "EaseInOut", "Linear".
#pragma once

namespace engine {

// Registers VirtualCamera, FollowCamera and CameraDirector; harmless when repeated.
void RegisterCameraTypes();

}  // namespace engine
