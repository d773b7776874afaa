# The front end with the classic program's build variant and sound.
target_link_libraries(test_${name} PRIVATE tarvola_game tarvola_variant_classic vireo_audio)
# The screens' tests read the generated pictures.
add_dependencies(test_${name} content)
