# Installs the build into a scratch prefix with this CMake and runs what it
# installed.
add_dependencies(test_${name} tarvola tarvola-stream ZGFView tarvola-content content)
target_compile_definitions(test_${name} PRIVATE TARVOLA_CMAKE="${CMAKE_COMMAND}")
