# INI parser of the settings store: parsing, lookups, writes and the file round trip.
tessaro_fuzz_target(settings_fuzz settings_fuzz.cpp
  ${ROOT}/controller/ini_document.cpp ${ROOT}/controller/settings_store.cpp ${ROOT}/common/text.cpp)
