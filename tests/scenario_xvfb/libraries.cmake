# The scenario runs the real viewer on the generated content.
add_dependencies(test_${name} ZGFView content)
# The window manager's close request is sent through Xlib.
find_package(X11 REQUIRED)
target_link_libraries(test_${name} PRIVATE X11::X11)
