# Run by `cmake --install`: adds the sample files to the application folder's Data/ where
# they are missing. Data/ is the weaver's: the saved project, the settings, the port links
# and the patterns kept there are never changed or removed by an install, and nothing is
# written through a link (a link the weaver made at a sample's name stays, even one that
# leads nowhere).
#
#   TISSAGE_DATA_FOLDER   the Data/ folder to fill
#   TISSAGE_SAMPLE_FILES  the sample files, by their full paths in the sources

if(IS_SYMLINK "${TISSAGE_DATA_FOLDER}" AND NOT IS_DIRECTORY "${TISSAGE_DATA_FOLDER}")
  message(FATAL_ERROR "${TISSAGE_DATA_FOLDER} is a link that leads to no folder: "
                      "make it lead to the weaver's Data folder, or remove it")
endif()
file(MAKE_DIRECTORY "${TISSAGE_DATA_FOLDER}")
foreach(sample IN LISTS TISSAGE_SAMPLE_FILES)
  cmake_path(GET sample FILENAME name)
  set(placed "${TISSAGE_DATA_FOLDER}/${name}")
  if(EXISTS "${placed}" OR IS_SYMLINK "${placed}")
    message(STATUS "Kept: ${placed}")
  else()
    message(STATUS "Installing: ${placed}")
    file(COPY_FILE "${sample}" "${placed}")
  endif()
endforeach()
