# The whole game played through by the real programs on the generated
# content, with the committed winning inputs of the combat levels.
add_dependencies(test_${name} tarvola tarvola-content content)
if(TARGET tarvola-stream)
  add_dependencies(test_${name} tarvola-stream)
endif()
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/shell/program_run.cpp)
target_link_libraries(test_${name} PRIVATE PNG::PNG)
target_link_libraries(test_${name} PRIVATE mix_levels)
