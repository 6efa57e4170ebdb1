# Installs the two libraries, the public headers and the package: find_package(VelkaPlate) gives VelkaPlate::engine.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/VelkaPlate)
set_target_properties(engine PROPERTIES INSTALL_RPATH $ORIGIN)
set_target_properties(plate-host PROPERTIES INSTALL_RPATH $ORIGIN/../${CMAKE_INSTALL_LIBDIR})

install(TARGETS engine support EXPORT VelkaPlate INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS plate-host)
install(DIRECTORY include/velka TYPE INCLUDE)
install(EXPORT VelkaPlate NAMESPACE VelkaPlate:: FILE VelkaPlateConfig.cmake DESTINATION ${package_folder})

write_basic_package_version_file(VelkaPlateConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VelkaPlateConfigVersion.cmake DESTINATION ${package_folder})
