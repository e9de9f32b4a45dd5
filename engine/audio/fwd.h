/*
 * Forward-declares the audio classes and structs, so headers can name them without full
 * definitions.
 */
#pragma once

namespace engine {
class AudioBackend;
class AudioClip;
class AudioEngine;
class AudioListener;
class AudioMixer;
class AudioMixerGroup;
class AudioMixerSnapshot;
class AudioSource;
class MixerCore;
struct AudioMixerDesc;
struct AudioMixerStats;
}  // namespace engine
