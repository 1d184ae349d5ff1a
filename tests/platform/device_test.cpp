/*
 * Checks language, storage, cutoff and window against real environment variables and SDL's dummy
 * video driver, which needs no screen. Variables stay set for later tests in the same process, so
 * the tests set the ones they depend on. Window tests choose the driver before they make the
 * Device, and the last one plays a whole game into a window.
 */
#include "harness/matchers.h"
#include "harness/temporary_folder.h"
#include "platform/device.h"
#include "platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <thread>

namespace tavi {
namespace {

// LC_ALL goes before LC_MESSAGES and that before LANG, with an empty value passed over. The code
// ends where the country, encoding or variant begins: "nl_BE@euro" gives "nl".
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

TEST(Device, KeepsProgressUnderAnAbsoluteDataHomeOnly) {
    const TemporaryFolder folder;
    const auto home = folder.path() / "home";
    const auto elsewhere = folder.path() / "elsewhere";
    setenv("HOME", home.c_str(), 1);
    // Where a relative value would lead.
    const auto started = std::filesystem::current_path();
    // From here "elsewhere" would lead to the same place as the absolute case, so a relative value
    // that was followed would show, and would stay within the temporary folder.
    std::filesystem::current_path(folder.path());
    const struct {
        const char* dataHome;
        std::filesystem::path storage;
    } cases[] = {
        {nullptr, home / ".local/share/tavizupo/"},
        {"", home / ".local/share/tavizupo/"},
        {"elsewhere", home / ".local/share/tavizupo/"},
        {elsewhere.c_str(), elsewhere / "tavizupo/"},
    };
    for (const auto& each : cases) {
        // A null stands for unset, which setenv cannot express.
        each.dataHome ? setenv("XDG_DATA_HOME", each.dataHome, 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(storageFinder()(), each.storage) << (each.dataHome ? each.dataHome : "unset");
        // Asking for the storage also creates it.
        EXPECT_TRUE(is_directory(each.storage));
    }
    // Must come before the folder's destructor, or the process would be left standing in a removed
    // directory. The checks above are EXPECTs, so a failed one still gets here.
    std::filesystem::current_path(started);
}

TEST(Device, EndsWithItsStatusWhileTheRestWaitsForEver) {
    // This style starts the test program anew for each death test instead of only forking, which
    // suits code with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Two statuses show that the one given is the one used. In the last case the cutoff is a
    // temporary, gone at the end of its statement, so the process lives past the 100 ms and ends
    // with 4, not 3.
    for (const int status : {EXIT_SUCCESS, EXIT_FAILURE})
        EXPECT_EXIT(
            {
                const Cutoff cutoff;
                cutoff.arm(10ms, status);
                std::this_thread::sleep_for(1h);
            },
            testing::ExitedWithCode(status), "");
    // Gone in time, it ends nothing.
    EXPECT_EXIT(
        {
            Cutoff{}.arm(100ms, 3);
            std::this_thread::sleep_for(500ms);
            _exit(4);
        },
        testing::ExitedWithCode(4), "");
}

TEST(Window, AFingerCountsOnceAndLosingFocusDeactivates) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Device device;
    Window window;
    // Takes away what opening the window queued, so that the next input is the test's own.
    while (window.nextInput()) {
    }

    // SDL can report a touch a second time as a mouse button marked SDL_TOUCH_MOUSEID. The three
    // events must therefore come out as two inputs.
    std::array<SDL_Event, 3> events{};
    events[0].tfinger.type = SDL_FINGERDOWN;
    events[0].tfinger.fingerId = 7;
    // SDL gives a finger's place as a fraction of the window, so 0.5 is half its width.
    events[0].tfinger.x = 0.5F;
    events[1].button.type = SDL_MOUSEBUTTONDOWN;
    events[1].button.which = SDL_TOUCH_MOUSEID;
    events[1].button.button = SDL_BUTTON_LEFT;
    events[2].window.type = SDL_WINDOWEVENT;
    events[2].window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    for (SDL_Event& event : events)
        SDL_PushEvent(&event);

    const Input touch = window.nextInput().value();
    EXPECT_EQ(touch.kind, Input::Kind::press);
    EXPECT_EQ(touch.point.x, window.size().width / 2);
    EXPECT_EQ(touch.pointer, 7);
    // The focus loss comes straight after the touch, which shows that the mouse's copy was
    // dropped.
    EXPECT_EQ(window.nextInput().value().kind, Input::Kind::deactivate);
}

TEST(Window, AWakeFromAnotherThreadEndsItsWaitAsAnInput) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Device device;
    Window window;
    while (window.nextInput()) {
    }
    std::thread waker([] {
        // Gives the main thread time to be waiting already when the wake comes.
        std::this_thread::sleep_for(20ms);
        wakeWindow();
    });
    window.wait(std::nullopt);
    // Joined ahead of the ASSERT, whose early return would destroy a running thread object and end
    // the program.
    waker.join();
    const std::optional<Input> input = window.nextInput();
    ASSERT_TRUE(input);
    EXPECT_EQ(input->kind, Input::Kind::wake);
    EXPECT_FALSE(window.nextInput());
}

SDL_Window* onlyWindow() {
    // Ids start at 1 and earlier windows may have used some up, so the first few are tried in
    // turn.
    for (Uint32 id = 1; id < 100; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return window;
    return nullptr;
}

TEST(Window, AfterFramesThatChangedInPartsItShowsTheWholeSceneAsPainted) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Device device;
    Window window;
    Game game(window.size());
    // Takes the place of the rig's own turn, so it advances the clock itself and then shows every
    // frame in the window.
    game.turnClock = [&] {
        game.clock.advance();
        window.show(game.display.scene());
    };
    game.unlockAll();
    game.skipStory();
    game.tapPlay();
    game.tapWorld(1);
    game.tapStage(1);
    game.attempt("UUR");
    game.wait(1500ms);

    // This painter has seen no earlier frame, so it paints the whole scene anew, to compare with
    // what the window built up over many.
    Painter fresh(window.size());
    fresh.paint(game.display.scene());
    const SDL_Surface* shown = SDL_GetWindowSurface(onlyWindow());
    // The pixels are read as 32 bits below, which holds for this format. Its top byte carries no
    // colour, hence the masks.
    ASSERT_EQ(shown->format->format, SDL_PIXELFORMAT_RGB888);
    const std::span painted = fresh.canvas().pixels();
    for (int y = 0; y < shown->h; ++y) {
        // The pitch is in bytes and may include padding, while the painted rows follow each other
        // closely. With a pitch of 2560, row 2 starts at pixel 1280.
        const auto* row = static_cast<const std::uint32_t*>(shown->pixels) + y * shown->pitch / 4;
        for (int x = 0; x < shown->w; ++x)
            ASSERT_EQ(row[x] & 0xFFFFFF, painted[y * shown->w + x] & 0xFFFFFF)
                << "at " << x << ", " << y;
    }
}

} // namespace
} // namespace tavi
