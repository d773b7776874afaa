# The combat scenes as tarvola-stream plays them: its build record and its
# streaming sound, on the combat tests' fixture and generated pictures.
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/combat/combat_fixture.cpp)
target_link_libraries(test_${name} PRIVATE tarvola_game tarvola_variant_stream vireo_audio_stream)
add_dependencies(test_${name} content)
