#include "harness/heard.h"
#include "platform/sound/standard_error.h"

#include <gmock/gmock.h>

namespace tavi {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::StartsWith;

/// Tries that find no card through ALSA, on any machine: its configuration names no device.
void missCards(const std::filesystem::path& folder) {
    const std::filesystem::path noCards = folder / "asound.conf";
    std::ofstream{noCards};
    setenv("ALSA_CONFIG_PATH", noCards.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
}

void answerOnDisk(const std::filesystem::path& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
}

/// Less the two lines with which the device that stands in for one that answers announces itself.
std::vector<std::string> told(const StandardError& written) {
    std::vector<std::string> lines = written.lines();
    std::erase_if(lines, [](const std::string& line) {
        return line == "CRITICAL: You are using the SDL disk i/o audio driver!" ||
               line.starts_with("CRITICAL:  Writing to file [");
    });
    return lines;
}

TEST(MixerLog, TellsOnceThatThereIsNoSoundAndOnceThatItIsBack) {
    const struct {
        const char* start;
        testing::Matcher<std::string> told; ///< Once the sound is gone.
    } cases[] = {
        {"missing", StartsWith("tavizupo: there is no sound: ALSA: ")},
        // A device that takes no sound is lost at its first round, which on a slow machine may
        // come before the mixer finds it playing.
        {"lost", AnyOf("tavizupo: there is no sound: its device has gone",
                       "tavizupo: there is no sound: its device does not play")},
    };
    for (const auto& each : cases) {
        const TemporaryFolder folder;
        const StandardError written(folder.path() / "written");
        Mixer::Time now = std::chrono::steady_clock::now();
        if (each.start == std::string_view("missing"))
            missCards(folder.path());
        else
            answerOnDisk("/dev/full");
        std::optional<Mixer> mixer(std::in_place, [&] { return now; });
        const auto tryAgain = [&](int times) {
            for (int tried = 0; tried < times; ++tried) {
                now += Mixer::checkEvery;
                mixer->keepUp();
            }
        };
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (mixer->isOpen() && std::chrono::steady_clock::now() < deadline) {
            SDL_Delay(1);
            mixer->keepUp();
        }
        ASSERT_FALSE(mixer->isOpen()) << each.start;

        missCards(folder.path());
        tryAgain(30);
        ASSERT_FALSE(mixer->isOpen()) << each.start;
        answerOnDisk(folder.path() / "heard");
        tryAgain(1);
        ASSERT_TRUE(mixer->isOpen()) << each.start;
        tryAgain(3);
        mixer.reset();
        SDL_Quit();
        EXPECT_THAT(told(written), ElementsAre(each.told, "tavizupo: the sound is back"))
            << each.start;
    }
}

} // namespace
} // namespace tavi
