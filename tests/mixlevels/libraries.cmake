# The hand-made RIFF files come from the audio tests' helpers.
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/audio/audio_fixture.cpp)
target_link_libraries(test_${name} PRIVATE mix_levels)
