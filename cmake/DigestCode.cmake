# Script: writes CodeDigests.cpp, which gives the baker a digest of its OBJECTS for each folder of its code.

list(SORT OBJECTS)
foreach(object IN LISTS OBJECTS)
    if(object MATCHES "(bake_code\\.dir(/\\.)?|/src/engine)/([a-z]+)/")
        file(SHA256 ${object} digest)
        string(SHA256 digest_of_${CMAKE_MATCH_3} "${digest_of_${CMAKE_MATCH_3}}${digest}")
        list(APPEND folders ${CMAKE_MATCH_3})
    endif()
endforeach()

list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
    string(APPEND entries "    {\"${folder}\", \"${digest_of_${folder}}\"},\n")
endforeach()

file(WRITE CodeDigests.cpp "#include <map>
#include <string>
namespace Bake {
std::map<std::string, std::string> OwnCodeDigests() { return {
${entries}}; }
}
")
