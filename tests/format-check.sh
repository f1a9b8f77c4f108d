#!/usr/bin/env bash
# Every C++ source of the project is laid out as .clang-format says.
#   format-check.sh <clang-format> <source root>
set -euo pipefail
cd "$2"
find text catalogue generator toolpath settings cli ui tests bench fuzz docs \
     -name '*.cpp' -o -name '*.h' | sort | xargs "$1" --dry-run --Werror
