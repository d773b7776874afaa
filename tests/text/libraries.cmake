target_link_libraries(test_${name} PRIVATE vireo_text)
# The shape counting and Unifont's cells, shared with the font generator.
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/assets/fonts/glyph_shape.cpp
               ${CMAKE_SOURCE_DIR}/tools/assets/fonts/unifont_reader.cpp)
target_link_libraries(test_${name} PRIVATE ZLIB::ZLIB)
