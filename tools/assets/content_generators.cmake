# tarvola_content_generator(NAME FUNCTION SOURCES files-or-folders...
#                           [LIBRARIES targets...] [INPUTS files...]
#                           [AFTER generators...] [ON_REQUEST])
# makes the generator's library assets_NAME, its program tarvola-assets-NAME
# and the target content-NAME that runs it into TARVOLA_DATA_DIR with its own
# stamp. tarvola_content_targets() then makes the `content` target (every
# generator not ON_REQUEST) and tarvola-assets (every generator, by name).
set(CONTENT_STAMP_DIR ${TARVOLA_DATA_DIR}/.stamps)
set(GENERATOR_MAIN_DIR ${CMAKE_CURRENT_BINARY_DIR}/generator_mains)

function(tarvola_content_generator name function)
  cmake_parse_arguments(PARSE_ARGV 2 GEN "ON_REQUEST" "" "SOURCES;LIBRARIES;INPUTS;AFTER")
  set(sources)
  foreach(entry ${GEN_SOURCES})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${entry})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${entry}/*.cpp)
      list(APPEND sources ${found})
    else()
      list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${entry})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TARVOLA_CLAIMED_ASSET_SOURCES ${sources})
  add_library(assets_${name} STATIC ${sources})
  target_link_libraries(assets_${name} PUBLIC asset_common ${GEN_LIBRARIES})

  set(GENERATOR_NAME ${name})
  set(GENERATOR_FUNCTION ${function})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/generator_main.cpp.in
    ${GENERATOR_MAIN_DIR}/${name}_main.cpp @ONLY)
  add_executable(tarvola-assets-${name} ${GENERATOR_MAIN_DIR}/${name}_main.cpp)
  target_link_libraries(tarvola-assets-${name} PRIVATE assets_${name})

  set(after_stamps)
  foreach(other ${GEN_AFTER})
    list(APPEND after_stamps ${CONTENT_STAMP_DIR}/${other})
  endforeach()
  add_custom_command(
    OUTPUT ${CONTENT_STAMP_DIR}/${name}
    COMMAND tarvola-assets-${name} ${TARVOLA_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CONTENT_STAMP_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${CONTENT_STAMP_DIR}/${name}
    DEPENDS tarvola-assets-${name} ${GEN_INPUTS} ${after_stamps}
    COMMENT "Generating the ${name} content into ${TARVOLA_DATA_DIR}")
  add_custom_target(content-${name} DEPENDS ${CONTENT_STAMP_DIR}/${name})

  set_property(GLOBAL APPEND PROPERTY TARVOLA_CONTENT_GENERATORS ${name})
  set_property(GLOBAL PROPERTY TARVOLA_GENERATOR_FUNCTION_${name} ${function})
  set_property(GLOBAL PROPERTY TARVOLA_GENERATOR_AFTER_${name} ${GEN_AFTER})
  set_property(GLOBAL PROPERTY TARVOLA_GENERATOR_ON_REQUEST_${name} ${GEN_ON_REQUEST})
endfunction()

function(tarvola_content_targets)
  get_property(names GLOBAL PROPERTY TARVOLA_CONTENT_GENERATORS)
  set(content_parts)
  set(table "")
  set(libraries)
  foreach(name ${names})
    get_property(function GLOBAL PROPERTY TARVOLA_GENERATOR_FUNCTION_${name})
    get_property(after GLOBAL PROPERTY TARVOLA_GENERATOR_AFTER_${name})
    get_property(on_request GLOBAL PROPERTY TARVOLA_GENERATOR_ON_REQUEST_${name})
    string(APPEND table "    {\"${name}\", ${function}},\n")
    list(APPEND libraries assets_${name})
    if(NOT on_request)
      list(APPEND content_parts content-${name})
    endif()
    # A generator that reads another's files runs after it.
    foreach(other ${after})
      add_dependencies(content-${name} content-${other})
    endforeach()
  endforeach()
  # A source no generator names would silently drop out of the content.
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  get_property(claimed GLOBAL PROPERTY TARVOLA_CLAIMED_ASSET_SOURCES)
  list(APPEND claimed ${ASSET_COMMON_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/assets_main.cpp)
  list(REMOVE_ITEM all_sources ${claimed})
  if(all_sources)
    message(FATAL_ERROR "These content sources belong to no generator; name them in a "
      "tarvola_content_generator(...) line of tools/assets/CMakeLists.txt: ${all_sources}")
  endif()

  add_custom_target(content ALL)
  add_dependencies(content ${content_parts})

  set(GENERATOR_TABLE "${table}")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/generator_table.h.in
    ${GENERATOR_MAIN_DIR}/tools/assets/generator_table.h @ONLY)
  add_executable(tarvola-assets assets_main.cpp)
  target_include_directories(tarvola-assets PRIVATE ${GENERATOR_MAIN_DIR})
  target_link_libraries(tarvola-assets PRIVATE ${libraries})
endfunction()
