target_link_libraries(test_${name} PRIVATE vireo_text)
# The shape counting and Unifont's cells, shared with the font generator,
# and the common syllables as fontcheck tells them.
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/assets/fonts/glyph_shape.cpp
               ${CMAKE_SOURCE_DIR}/tools/assets/fonts/unifont_reader.cpp
               ${CMAKE_SOURCE_DIR}/tools/fontcheck/common_syllables.cpp)
target_link_libraries(test_${name} PRIVATE ZLIB::ZLIB)
