# The scenario runs the real viewer on the generated content.
add_dependencies(test_${name} ZGFView content)
