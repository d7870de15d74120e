// Clicks the left mouse button at a screen position through the XTest extension. Loads the
// X libraries at run time so that building needs no X development headers.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

using OpenDisplay = void* (*)(const char*);
using CloseDisplay = int (*)(void*);
using Flush = int (*)(void*);
using FakeMotion = int (*)(void*, int, int, int, unsigned long);
using FakeButton = int (*)(void*, unsigned int, int, unsigned long);

template <class F>
F symbol(void* library, const char* name)
{
    return reinterpret_cast<F>(dlsym(library, name));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: xclick X Y\n");
        return 2;
    }
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst) {
        std::fprintf(stderr, "xclick: libX11 or libXtst missing\n");
        return 77;
    }
    auto openDisplay = symbol<OpenDisplay>(x11, "XOpenDisplay");
    auto closeDisplay = symbol<CloseDisplay>(x11, "XCloseDisplay");
    auto flush = symbol<Flush>(x11, "XFlush");
    auto motion = symbol<FakeMotion>(xtst, "XTestFakeMotionEvent");
    auto button = symbol<FakeButton>(xtst, "XTestFakeButtonEvent");
    void* display = openDisplay ? openDisplay(nullptr) : nullptr;
    if (!display || !motion || !button) {
        std::fprintf(stderr, "xclick: no display or no XTest\n");
        return 1;
    }
    motion(display, -1, std::atoi(argv[1]), std::atoi(argv[2]), 0);
    button(display, 1, 1, 0);
    button(display, 1, 0, 0);
    flush(display);
    closeDisplay(display);
    return 0;
}
