# One test program for each folder of tests/, and one test for each scripted play. All run from the project's root.

find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(korvanth_test_tools INTERFACE)
target_include_directories(korvanth_test_tools INTERFACE tests)
target_link_libraries(korvanth_test_tools INTERFACE
    fmt::fmt GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB pugixml::pugixml nlohmann_json::nlohmann_json)

add_library(korvanth_test_prelude OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(korvanth_test_prelude PRIVATE korvanth_test_tools)
target_precompile_headers(korvanth_test_prelude PRIVATE ${standard_headers} <gmock/gmock.h>)
set(prelude korvanth_test_prelude)

add_floor(korvanth_test_support FOLDERS tests/support USES korvanth_engine korvanth_test_tools)

# The lower floors are tested without the upper ones, which proves that they stand alone.
set(engine_tests_use korvanth_engine)
set(core_tests_use korvanth_core)
set(programs_tests_use korvanth_engine)
# The window's device is tried on its own, below.
set(engine_tests_arguments --gtest_filter=-WindowDevice.*)

file(GLOB test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM test_folders support)
foreach(folder IN LISTS test_folders)
    if(NOT DEFINED ${folder}_tests_use)
        set(${folder}_tests_use korvanth_app)
    endif()
    add_program(${folder}_tests FOLDERS tests/${folder} USES korvanth_test_support ${${folder}_tests_use})
    if(TARGET ${folder}_tests)
        add_test(NAME ${folder} COMMAND ${folder}_tests ${${folder}_tests_arguments}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
endforeach()
# The graphics drivers keep memory of their own until the very end, which the leak check would count against the test.
add_test(NAME engine.window_device COMMAND engine_tests --gtest_filter=WindowDevice.*
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(engine.window_device PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)

# A play's first line, "# korvanth-drive EDITION [options]", says how to run it.
file(GLOB plays CONFIGURE_DEPENDS tests/plays/*.play)
foreach(play IN LISTS plays)
    cmake_path(GET play STEM name)
    add_test(NAME play.${name} COMMAND tests/plays/run $<TARGET_FILE:korvanth-drive> ${play}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

target_link_libraries(fuzz_tests PRIVATE korvanth_readers)

# A tour of an edition's screens at each of the sizes that players pick, checked before every press.
file(GLOB tours CONFIGURE_DEPENDS tests/layouts/*.play)
foreach(tour IN LISTS tours)
    cmake_path(GET tour STEM name)
    foreach(size 540x960 720x1280 1280x720 1920x1080)
        add_test(NAME layout.${name}.${size}
            COMMAND tests/plays/run $<TARGET_FILE:korvanth-drive> ${tour} --size ${size} --check-layout
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endforeach()
endforeach()

add_dependencies(programs_tests korvanth korvanth-drive)
add_test(NAME content COMMAND korvanth-drive --check)
add_test(NAME window COMMAND tests/programs/real_window $<TARGET_FILE:korvanth> WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME designer_examples COMMAND tests/programs/designer_examples $<TARGET_FILE:korvanth-drive>
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME describe COMMAND tests/programs/describe $<TARGET_FILE:korvanth-drive>
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME killed_while_saving COMMAND tests/programs/killed_while_saving $<TARGET_FILE:korvanth-drive> 20
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME same_picture COMMAND tests/programs/same_picture $<TARGET_FILE:korvanth-drive> pellandor quillane
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

foreach(check layout floors tidy)
    add_test(NAME lint.${check} COMMAND ${PROJECT_SOURCE_DIR}/tools/lint ${check} ${PROJECT_BINARY_DIR})
endforeach()
