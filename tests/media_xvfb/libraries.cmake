# A small program that plays a clip as the opening does, run under Xvfb,
# with the Xvfb helpers of the scenario tests.
add_executable(media_window_demo ${CMAKE_CURRENT_LIST_DIR}/demo/media_window_demo.cpp)
target_link_libraries(media_window_demo PRIVATE vireo_media vireo_input)
set_target_properties(media_window_demo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/scenario_xvfb/x_session.cpp
                                    ${CMAKE_SOURCE_DIR}/tests/scenario_xvfb/child_process.cpp)
add_dependencies(test_${name} media_window_demo content)
