# The Workshop uploader: its window, upload flow, upload folders and data file.

add_library(tessel_test_support STATIC tests/TemporaryWorkingDirectory.cpp)

add_library(tessel_uploader_files STATIC
  uploader/UploaderData.cpp
  uploader/UploadFolder.cpp
)
target_link_libraries(tessel_uploader_files PUBLIC tessel_foundation tessel_os)

tessel_add_test(tests_uploader_files
  SOURCES tests/uploader/UploaderDataTest.cpp tests/uploader/UploadFolderTest.cpp
  LIBS tessel_uploader_files tessel_test_support)

add_library(tessel_uploader STATIC uploader/WxWorkshopUploaderFrame.cpp)
target_link_libraries(tessel_uploader PUBLIC tessel_uploader_files tessel_wx tessel_online)
