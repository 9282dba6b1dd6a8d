# The file list's logic (QtCore only, tested without a window) and the
# rejected-files and folder-picker dialogs of the main window.
add_library(nvfilelist STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DropCandidates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileInfoList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileListRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileListSorter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderPathInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewFolderName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PdfListLoader.cpp
)
target_include_directories(nvfilelist PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(nvfilelist PUBLIC Qt6::Core nvservices)

add_library(nvmainwindowdialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FolderTreeView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitImageExistDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitSelectFolderDlg.cpp
)
set_target_properties(nvmainwindowdialogs PROPERTIES AUTOMOC ON)
target_link_libraries(nvmainwindowdialogs PUBLIC nvfilelist nvshellui Qt6::Widgets)
