// The game's sounds, each named after its catalogue address without the "Audio" suffix.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct Sound {
    std::string name;  // the enumeration value's name
    int rate;
    std::vector<double> samples;
    bool loop = false;
};

std::vector<Sound> MakeEffects();
Sound MakeSoundtrack();
Sound MakeAmbience();

}  // namespace soundgen
