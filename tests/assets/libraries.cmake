# Reruns the generators the build ran and compares with the built content.
add_dependencies(test_${name} content tarvola-assets)
