#pragma once
#include <span>

namespace tessaro {

/// A standard maritime radio message in German and in English, with the situation it belongs to.
struct RadioMessage {
    const char* topic;
    const char* german;
    const char* english;
};

/// The standard messages shown in "Meldungen D<->E (Seefunktexte" (UTF-8 texts).
std::span<const RadioMessage> radioMessages();

} // namespace tessaro
