// soundgen [OUTPUT_DIR]: writes every sound of the game as a 16-bit mono WAV named after its
// catalogue address (the name followed by "Audio"), and prints each file's length, peak, RMS
// and, for loops, the jump across the seam. Deterministic: the same bytes on every run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "sounds.h"
#include "synth.h"

using namespace soundgen;

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : std::string(VARNHOLT_ASSETS_DIR) + "/audio";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    std::vector<Sound> sounds = MakeEffects();
    sounds.push_back(MakeSoundtrack());
    sounds.push_back(MakeAmbience());

    int failures = 0;
    for (const Sound& s : sounds) {
        std::string path = dir + "/" + s.name + "Audio.wav";
        if (!WriteWav(path, s.samples, s.rate)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            ++failures;
            continue;
        }
        double peak = Peak(s.samples), rms = Rms(s.samples);
        std::printf("%-34s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS", (s.name + "Audio").c_str(),
                    double(s.samples.size()) / s.rate, 20 * std::log10(peak), 20 * std::log10(rms));
        if (s.loop && s.samples.size() > 2) {
            // The seam step against the largest step anywhere else.
            double seam = std::fabs(s.samples.front() - s.samples.back()), largest = 0;
            for (size_t i = 1; i < s.samples.size(); ++i)
                largest = std::max(largest, std::fabs(s.samples[i] - s.samples[i - 1]));
            std::printf("  loop seam step %.4f (largest step %.4f)", seam, largest);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    return failures ? 1 : 0;
}
