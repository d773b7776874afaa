# The scenarios run the real game programs on the generated content.
add_dependencies(test_${name} tarvola ZGFView content)
if(TARGET tarvola-stream)
  add_dependencies(test_${name} tarvola-stream)
endif()
target_link_libraries(test_${name} PRIVATE PNG::PNG)
target_link_libraries(test_${name} PRIVATE mix_levels)
