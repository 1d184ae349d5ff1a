# Builds for arm64 with Debian's cross tool chain and the :arm64 libraries beside this machine's.
# The media are still drawn and recorded by this machine's programs, and the tests run under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_ASM_COMPILER aarch64-linux-gnu-gcc)
# Run with arm64 libraries of the multiarch packages alone: its own loader beside the C library
# of the cross tool chain, as `-L /usr/aarch64-linux-gnu` would give, hangs on the first wait for a
# condition.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
