#include "harness/matchers.h"
#include "platform/device.h"
#include "platform/mixer.h"

#include <cstdlib>

namespace tavi {
namespace {

TEST(Device, TakesTheLanguageFromTheLocale) {
    const struct {
        const char *all, *messages, *lang, *code;
    } cases[] = {
        {"", "", "de_DE.UTF-8", "de"},
        {"", "nl_BE@euro", "de_DE", "nl"},
        {"en", "nl", "de", "en"},
        {"", "", "C.UTF-8", "C"},
        {"", "", "", ""},
    };
    for (const auto& each : cases) {
        setenv("LC_ALL", each.all, 1);
        setenv("LC_MESSAGES", each.messages, 1);
        setenv("LANG", each.lang, 1);
        EXPECT_EQ(languageCode(), each.code);
    }
}

struct Mixing : testing::Test {
    ~Mixing() override { SDL_Quit(); }

    static int playing() { return Mix_Playing(-1); }
};

TEST_F(Mixing, StoppingAPlayThatHasEndedSparesTheNextInItsSlot) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    const PlayOptions endless{.loops = 999};
    mixer.play(1, "timer.mp3", endless);
    mixer.stop(1);
    EXPECT_EQ(playing(), 0);

    mixer.play(2, "timer.mp3", endless);
    mixer.play(3, "timer.mp3", endless);
    mixer.play(4, "bip.mp3", {.offset = 1h});
    mixer.stop(1);
    EXPECT_EQ(playing(), 2);

    mixer.stopAll();
    EXPECT_EQ(playing(), 0);
}

} // namespace
} // namespace tavi
