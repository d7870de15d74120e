# Screen file: loading a screen and checking the whole file.
tessaro_fuzz_target(screens_fuzz screens_fuzz.cpp
  ${ROOT}/controller/screen_file.cpp ${ROOT}/controller/screen_check.cpp)
