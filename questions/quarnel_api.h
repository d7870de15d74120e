#pragma once

/// The one entry point of the question module Quarnel.so (Quarnel.dll on Windows).
///
/// The host loads the module by full path, resolves "ShowQuarnel", calls it and unloads the
/// module when it returns. The call is modal: it shows the question window and returns after
/// the user has closed it, with everything the module created destroyed.
/// windowHandle: the host's main window (a QWidget* on Linux) or null. programFolder and
/// dataFolder: zero-terminated 8-bit (UTF-8) strings of at most 255 characters, or null.
#if defined(_WIN32)
#define QUARNEL_EXPORT __declspec(dllexport)
#else
#define QUARNEL_EXPORT __attribute__((visibility("default")))
#endif

extern "C" QUARNEL_EXPORT void ShowQuarnel(void* windowHandle, const char* programFolder, const char* dataFolder);

/// The type to cast the resolved symbol to.
using ShowQuarnelFunction = void (*)(void* windowHandle, const char* programFolder, const char* dataFolder);
