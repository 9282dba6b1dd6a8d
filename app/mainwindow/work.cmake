# The file list's logic (QtCore only, tested without a window) and the
# widgets the main window builds on: the rejected-files and folder-picker
# dialogs, the list's rows, drop target and key filters.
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

add_library(nvmainwindowparts STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CharKeyFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileDropTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileListRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderTreeView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessDlgProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitImageExistDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitReportListView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitSelectFolderDlg.cpp
)
set_target_properties(nvmainwindowparts PROPERTIES AUTOMOC ON)
target_link_libraries(nvmainwindowparts PUBLIC nvfilelist nvshellui nvconvert_ui Qt6::Widgets)

# Benchmark of adding a folder of PDFs (not a test): bench/addfolder/run.sh.
add_executable(nv_addfolder_bench ${PROJECT_SOURCE_DIR}/bench/addfolder/add_folder_bench.cpp)
target_link_libraries(nv_addfolder_bench PRIVATE nvfilelist nvtestsupport)
