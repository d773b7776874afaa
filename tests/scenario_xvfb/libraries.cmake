# The scenarios run the real viewer and game on the generated content.
add_dependencies(test_${name} ZGFView tarvola content)
# The window manager's close request is sent through Xlib.
find_package(X11 REQUIRED)
target_link_libraries(test_${name} PRIVATE X11::X11)
if(TARGET tarvola-stream)
  add_dependencies(test_${name} tarvola-stream)
endif()
