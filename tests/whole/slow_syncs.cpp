// Makes a program's syncs as slow as an SD card's, from whatever moment a test chooses: loaded with
// LD_PRELOAD, each fsync and fdatasync is done and then followed by SLOW_SYNCS_MS milliseconds of
// sleep for as long as the file SLOW_SYNCS_WHILE exists. SQLite calls both through the C library.

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace {

using Sync = int (*)(int);

int slowed(const char* name, int descriptor) {
    const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
    const int result = real(descriptor);
    const int error = errno;
    const char* switched = std::getenv("SLOW_SYNCS_WHILE");
    const char* delay = std::getenv("SLOW_SYNCS_MS");
    if (switched && delay && access(switched, F_OK) == 0) {
        const long milliseconds = std::strtol(delay, nullptr, 10);
        timespec left{milliseconds / 1000, milliseconds % 1000 * 1'000'000};
        // A signal that the program handles does not make the disk any faster.
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
    errno = error;
    return result;
}

} // namespace

extern "C" int fsync(int descriptor) {
    return slowed("fsync", descriptor);
}

extern "C" int fdatasync(int descriptor) {
    return slowed("fdatasync", descriptor);
}
