# Warnings every target of this project is built with.
add_library(tessaro_strict INTERFACE)
target_compile_options(tessaro_strict INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)

# Qt targets: every conversion between 8-bit text and QString must be explicit.
add_library(tessaro_qt_strict INTERFACE)
target_link_libraries(tessaro_qt_strict INTERFACE tessaro_strict)
target_compile_definitions(tessaro_qt_strict INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_KEYWORDS QT_STRICT_ITERATORS)

# Sanitizer build for the monkey test and the module load test: -DTESSARO_SANITIZE=ON
option(TESSARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TESSARO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
