target_link_libraries(test_${name} PRIVATE mix_levels)
