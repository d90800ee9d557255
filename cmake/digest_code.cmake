# Writes to OUTPUT a digest of each folder's compiled code, by which the baker knows what to bake again. Unlike the
# sources, the object files are exactly what was linked, and do not change with a comment. LIST is a file that lists them.
file(READ "${LIST}" objects)
list(SORT objects)
foreach(object IN LISTS objects)
    if(object MATCHES "\\.dir/[./]*src/(bake/[^/]+|engine/core)/")
        list(APPEND folders ${CMAKE_MATCH_1})
        file(MD5 "${object}" digest)
        string(APPEND code_${CMAKE_MATCH_1} ${digest})
    endif()
endforeach()

list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
    string(MD5 digest "${code_${folder}}")
    string(APPEND text "${folder}: ${digest}\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
