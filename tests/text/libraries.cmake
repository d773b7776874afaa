target_link_libraries(test_${name} PRIVATE vireo_text)
