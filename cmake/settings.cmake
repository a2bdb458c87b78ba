# The values that differ from one publisher's build to another's: cmake --preset release -DKORVANTH_SERVER=...
# They reach the code through one generated source file, so changing one recompiles nothing else.

set(KORVANTH_SAVE_KEY "development-key-not-for-release!" CACHE STRING "The save file's key: 32 ASCII characters")
set(KORVANTH_SAVE_IV "development-iv!!" CACHE STRING "The save file's initialisation vector: 16 ASCII characters")
set(KORVANTH_SERVER "http://127.0.0.1:8642" CACHE STRING "Scheme and host of the help server")

function(require_ascii_length setting length)
    string(LENGTH "${${setting}}" actual)
    if(NOT actual EQUAL length OR NOT "${${setting}}" MATCHES "^[ -~]*$")
        message(FATAL_ERROR "${setting} must be ${length} printable ASCII characters; it has ${actual} bytes")
    endif()
endfunction()

require_ascii_length(KORVANTH_SAVE_KEY 32)
require_ascii_length(KORVANTH_SAVE_IV 16)
if(NOT KORVANTH_SERVER MATCHES "^https?://.")
    message(FATAL_ERROR "KORVANTH_SERVER must begin with http:// or https://")
endif()

configure_file(src/engine/system/build_settings.cpp.in build_settings.cpp @ONLY)
