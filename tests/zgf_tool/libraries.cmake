# The tests run the converter itself and write PNG files of every colour type.
target_link_libraries(test_${name} PRIVATE PNG::PNG)
add_dependencies(test_${name} zgf)
