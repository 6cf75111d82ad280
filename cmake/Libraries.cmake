# The packaged libraries; tools/setup.sh installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    bullet egl freetype2 glesv2 libcurl openal raqm sdl2 sndfile spdlog sqlite3 stb tinygltf)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# What any layer may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE Boost::headers fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

# What only the engine sees.
add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE PkgConfig::WRAPPED)
