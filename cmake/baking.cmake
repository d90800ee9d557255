# The target `bake` brings the baked assets up to date. It always runs: the baker itself knows what has changed.
function(mirrow_bake_with program)
    set(objects "${CMAKE_BINARY_DIR}/baker_objects.txt")
    file(GENERATE OUTPUT "${objects}" CONTENT "$<TARGET_OBJECTS:baker>;$<TARGET_OBJECTS:engine>")
    add_custom_command(TARGET ${program} POST_BUILD VERBATIM
        COMMAND "${CMAKE_COMMAND}" "-DLIST=${objects}" "-DOUTPUT=${CMAKE_BINARY_DIR}/share/mirrow-bake/code.yaml"
                -P "${CMAKE_SOURCE_DIR}/cmake/digest_code.cmake")
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/cmake/digest_code.cmake")
    add_custom_target(bake ALL COMMAND ${program} COMMENT "Baking the assets" USES_TERMINAL)
endfunction()
