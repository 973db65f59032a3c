# Sets `version` to the program's version, the top CMakeLists.txt's project(... VERSION x.y.z).
# Sourced from the repository root by the packaging scripts, not run.
version=$(tr '\n' ' ' <CMakeLists.txt | grep -oP 'project\([^)]*\bVERSION\s+\K[0-9]+\.[0-9]+\.[0-9]+')
