// Clicks the left mouse button at a screen position, or types keys ("key Alt_L+d Down Return":
// each argument one stroke, "+" joins keys held together), through the XTest extension. Loads
// the X libraries at run time so that building needs no X development headers.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <dlfcn.h>

namespace {

using OpenDisplay = void* (*)(const char*);
using CloseDisplay = int (*)(void*);
using Flush = int (*)(void*);
using FakeMotion = int (*)(void*, int, int, int, unsigned long);
using FakeButton = int (*)(void*, unsigned int, int, unsigned long);
using FakeKey = int (*)(void*, unsigned int, int, unsigned long);
using StringToKeysym = unsigned long (*)(const char*);
using KeysymToKeycode = unsigned char (*)(void*, unsigned long);

template <class F>
F symbol(void* library, const char* name)
{
    return reinterpret_cast<F>(dlsym(library, name));
}

} // namespace

int main(int argc, char** argv)
{
    const bool keys = argc >= 3 && std::strcmp(argv[1], "key") == 0;
    if (argc != 3 && !keys) {
        std::fprintf(stderr, "usage: xclick X Y | xclick key KEY[+KEY]...\n");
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
    if (keys) {
        auto fakeKey = symbol<FakeKey>(xtst, "XTestFakeKeyEvent");
        auto toKeysym = symbol<StringToKeysym>(x11, "XStringToKeysym");
        auto toKeycode = symbol<KeysymToKeycode>(x11, "XKeysymToKeycode");
        for (int i = 2; i < argc; ++i) {
            std::vector<unsigned> held;
            std::string stroke = argv[i];
            for (std::size_t start = 0; start <= stroke.size();) {
                std::size_t end = stroke.find('+', start);
                if (end == std::string::npos)
                    end = stroke.size();
                const unsigned code = toKeycode(display, toKeysym(stroke.substr(start, end - start).c_str()));
                if (code == 0) {
                    std::fprintf(stderr, "xclick: unknown key in %s\n", argv[i]);
                    return 1;
                }
                fakeKey(display, code, 1, 0);
                held.push_back(code);
                start = end + 1;
            }
            for (auto it = held.rbegin(); it != held.rend(); ++it)
                fakeKey(display, *it, 0, 0);
        }
    } else {
        motion(display, -1, std::atoi(argv[1]), std::atoi(argv[2]), 0);
        button(display, 1, 1, 0);
        button(display, 1, 0, 0);
    }
    flush(display);
    closeDisplay(display);
    return 0;
}
