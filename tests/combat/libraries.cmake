# The combat scenes run on the generated stage pictures with the classic
# program's build record and sound.
target_link_libraries(test_${name} PRIVATE tarvola_game tarvola_variant_classic vireo_audio)
add_dependencies(test_${name} content)
target_compile_definitions(test_${name} PRIVATE
  COMBAT_WINNING_DIR="${CMAKE_CURRENT_LIST_DIR}/winning")
