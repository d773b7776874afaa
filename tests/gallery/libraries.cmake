# The test runs the content generator itself.
add_dependencies(test_${name} tarvola-assets)
target_link_libraries(test_${name} PRIVATE tarvola_content)
