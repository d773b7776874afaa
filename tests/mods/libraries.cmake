# Mods made the way docs/MODDING.md says, played by the real programs.
add_dependencies(test_${name} tarvola tarvola-content content)
if(TARGET tarvola-stream)
  add_dependencies(test_${name} tarvola-stream)
endif()
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/shell/program_run.cpp)
target_link_libraries(test_${name} PRIVATE PNG::PNG zgf_writer)
