# The real programs on a headless Wayland compositor (sway), natively and
# through its X server; the process, screenshot and frame helpers are the
# X tier's own.
add_dependencies(test_${name} ZGFView tarvola content)
if(TARGET tarvola-stream)
  add_dependencies(test_${name} tarvola-stream)
endif()
target_sources(test_${name} PRIVATE
  ${CMAKE_SOURCE_DIR}/tests/scenario_xvfb/child_process.cpp
  ${CMAKE_SOURCE_DIR}/tests/scenario_xvfb/x_session.cpp
  ${CMAKE_SOURCE_DIR}/tests/scenario_xvfb/frame_on_screen.cpp)
