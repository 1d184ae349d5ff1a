// Linked into each program of the sanitize build, so that no one has to point LeakSanitizer at the
// leaks it lets pass. Options set in LSAN_OPTIONS still come after these.

#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" TAVI_LEAKS_LET_PASS;
}
