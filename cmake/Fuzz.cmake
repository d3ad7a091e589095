# The page file fuzzer: built by clang with libFuzzer in its own project
# (tools/fuzz), whatever compiler builds the program, and run for a minute as
# the test "fuzz.LoadCOL". Only the normal build has it: the sanitizer build
# would run the same minute again.
if(TW_SANITIZE)
  return()
endif()

find_program(TW_FUZZ_CXX NAMES clang++ clang++-14)
if(TW_FUZZ_CXX AND NOT DEFINED CACHE{TW_FUZZ_CXX_WORKS})
  # libFuzzer comes in a package of its own (libclang-rt-14-dev), so try it.
  set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/fuzz_probe)
  file(WRITE ${probe}.cpp "#include <cstddef>\n#include <cstdint>\n"
    "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
  execute_process(COMMAND ${TW_FUZZ_CXX} -fsanitize=fuzzer,address ${probe}.cpp -o ${probe}
    RESULT_VARIABLE probeResult OUTPUT_QUIET ERROR_QUIET)
  if(probeResult EQUAL 0)
    set(TW_FUZZ_CXX_WORKS ON CACHE INTERNAL "clang++ links libFuzzer")
  else()
    set(TW_FUZZ_CXX_WORKS OFF CACHE INTERNAL "clang++ links libFuzzer")
  endif()
endif()
if(NOT TW_FUZZ_CXX OR NOT TW_FUZZ_CXX_WORKS)
  message(STATUS "Fuzz: no clang++ with libFuzzer, so no fuzz targets (install clang and libclang-rt-14-dev)")
  return()
endif()

include(ExternalProject)
set(TW_FUZZ_BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(tw_fuzz
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/fuzz
  BINARY_DIR ${TW_FUZZ_BINARY_DIR}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${TW_FUZZ_CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
             -DTW_SOURCE_DIR=${PROJECT_SOURCE_DIR}
  INSTALL_COMMAND ""
  # Its sources are the program's own: let its build decide what changed.
  BUILD_ALWAYS ON)

# New inputs that reach new code are kept in page_corpus, beside the seeds.
add_test(NAME fuzz.LoadCOL
  COMMAND ${TW_FUZZ_BINARY_DIR}/page_file_fuzzer -max_total_time=60 -max_len=600000 -timeout=10
          -print_final_stats=1 ${TW_FUZZ_BINARY_DIR}/page_corpus ${TW_FUZZ_BINARY_DIR}/page_seeds)
set_tests_properties(fuzz.LoadCOL PROPERTIES LABELS fuzz TIMEOUT 240)

# The MIDI file reader and the playback of what it accepts, for half a minute.
add_test(NAME fuzz.ReadMidiFile
  COMMAND ${TW_FUZZ_BINARY_DIR}/midi_fuzz -max_total_time=30 -max_len=65536 -timeout=10
          -print_final_stats=1 ${TW_FUZZ_BINARY_DIR}/midi_corpus ${TW_FUZZ_BINARY_DIR}/midi_seeds)
set_tests_properties(fuzz.ReadMidiFile PROPERTIES LABELS fuzz TIMEOUT 240)

# The import's picture reader and line art, for half a minute: inputs up to 64 KiB (a compressed SVG may
# unpack to a thousand times that), each bounded by the reader's own limits in its child process.
add_test(NAME fuzz.ReadPicture
  COMMAND ${TW_FUZZ_BINARY_DIR}/picture_fuzz -max_total_time=30 -max_len=65536 -timeout=30
          -print_final_stats=1 ${TW_FUZZ_BINARY_DIR}/picture_corpus ${TW_FUZZ_BINARY_DIR}/picture_seeds)
set_tests_properties(fuzz.ReadPicture PROPERTIES LABELS fuzz TIMEOUT 240)
