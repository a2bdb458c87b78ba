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

# The ad networks and the identity SDK. These defaults are made up; the stand-ins accept any.
# To scramble a text: combine each character with KORVANTH_AD_SCRAMBLE by exclusive or, then take the Base64 of the UTF-8.

set(KORVANTH_AD_SCRAMBLE 0x01A7 CACHE STRING "The 16-bit constant that scrambles the app ids and the app key")
set(KORVANTH_AD_APP_KEY "x4PHgseKx4jGiseMx4LHng==" CACHE STRING "The ad networks' app key, scrambled")
set(KORVANTH_SECONDARY_AD_APP_ID "x4PHgseKx4jGisaVxpc=" CACHE STRING "The second ad network's app id, scrambled")
set(KORVANTH_SECONDARY_AD_PLACEMENT "10001" CACHE STRING "The second ad network's placement: five digits")

# Declares KORVANTH_AD_APP_ID_<EDITION> and KORVANTH_AD_PLACEMENT_<EDITION>, for the first ad network.
macro(ad_account edition app_id placement)
    string(TOUPPER ${edition} suffix)
    set(KORVANTH_AD_APP_ID_${suffix} "${app_id}" CACHE STRING "The app id of ${edition}, scrambled")
    set(KORVANTH_AD_PLACEMENT_${suffix} "${placement}" CACHE STRING "The rewarded-video placement of ${edition}")
    string(APPEND ad_account_rows "    {\"com.korvanth.${edition}\", \"${KORVANTH_AD_APP_ID_${suffix}}\", "
                                  "\"${KORVANTH_AD_PLACEMENT_${suffix}}\"},\n")
endmacro()

ad_account(pellandor "x4PHgseKx4jGisaXxpY=" "demo-video-1")
ad_account(brimtaley "x4PHgseKx4jGisaXxpU=" "demo-video-2")
ad_account(brimtaley2 "x4PHgseKx4jGisaXxpQ=" "demo-video-3")
ad_account(brimtaley3 "x4PHgseKx4jGisaXxpM=" "demo-video-4")
ad_account(tembrel "x4PHgseKx4jGisaXxpI=" "demo-video-5")
ad_account(crestavel "x4PHgseKx4jGisaXxpE=" "demo-video-6")
ad_account(dunmarrow "x4PHgseKx4jGisaXxpA=" "demo-video-7")
ad_account(quillane "x4PHgseKx4jGisaXxp8=" "demo-video-8")

set(KORVANTH_IDENTITY_GAME_ID "10000" CACHE STRING "The product's id with the identity SDK: five digits")
set(KORVANTH_IDENTITY_PASSWORD "0000" CACHE STRING "The identity SDK's default password: four digits")
set(KORVANTH_IDENTITY_CONTACT "support@korvanth.example" CACHE STRING "The support address that the identity SDK shows")
set(KORVANTH_IDENTITY_ORIENTATION 1 CACHE STRING "The orientation of the identity SDK's screens")

configure_file(src/platform/sdk_settings.cpp.in sdk_settings.cpp @ONLY)
