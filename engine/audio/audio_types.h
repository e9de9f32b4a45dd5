// Registration of the sound components with the reflection registry; clips are authored as
// catalogue addresses of sounds.
#pragma once

namespace engine {

// Registers AudioSource and AudioListener (and the sound asset kind); harmless when repeated.
void RegisterAudioTypes();

}  // namespace engine
