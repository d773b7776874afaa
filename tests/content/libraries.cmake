target_link_libraries(test_${name} PRIVATE tarvola_content)
