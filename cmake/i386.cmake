# Builds for 32-bit x86 with the host's multilib compiler (g++ or clang++ with -m32): every
# object, executable, shared library and module is compiled and linked for i386. SSE2 does the
# floating-point arithmetic, as on x86-64, so that no result carries the x87 unit's extra
# precision into a rounding that differs between the two builds.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")
