# The clips of these tests are made with the content generator's encoder.
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/assets/clips/clip_encoder.cpp)
target_link_libraries(test_${name} PRIVATE vireo_media PkgConfig::FFMPEG)
