# Installs the build into scratch prefixes with this CMake (and packs it with
# its CPack) and looks at what it installed.
add_dependencies(test_${name} tarvola tarvola-stream ZGFView tarvola-content content package_files)
get_filename_component(cmake_bin_dir ${CMAKE_COMMAND} DIRECTORY)
target_compile_definitions(test_${name} PRIVATE TARVOLA_CMAKE="${CMAKE_COMMAND}"
  TARVOLA_CPACK="${cmake_bin_dir}/cpack"
  # 1 where the programs are built hardened (Release, RelWithDebInfo).
  TARVOLA_HARDENED=$<IF:${TARVOLA_HARDENED},1,0>)
