#!/usr/bin/env bash
# Fails when a C++ file of ours differs from the repository's .clang-format,
# and names every such file. A missing clang-format fails too: CI must check
# the style, not skip it.
# Usage: check-format.sh SOURCE_DIR
set -uo pipefail

root=${1:?usage: check-format.sh SOURCE_DIR}
cd "$root" || exit 1

clang_format=
for name in clang-format clang-format-14; do
  if command -v "$name" >/dev/null 2>&1; then
    clang_format=$(command -v "$name")
    break
  fi
done
if [ -z "$clang_format" ]; then
  echo "FAIL: clang-format is not installed, so the code style cannot be checked." >&2
  echo "Install it with tools/install-deps.sh (Debian package clang-format)." >&2
  exit 1
fi

folders=()
for folder in engine core data battle screens app tests bench tools; do
  [ -d "$folder" ] && folders+=("$folder")
done

files=()
while IFS= read -r -d '' file; do files+=("$file"); done \
  < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | LC_ALL=C sort -z)
if [ ${#files[@]} -eq 0 ]; then
  echo "FAIL: no .h or .cpp files found under $root" >&2
  exit 1
fi

# One run over every file; each difference is reported as
# "FILE:LINE:COL: error: code should be clang-formatted [-Wclang-format-violations]".
out=$("$clang_format" --dry-run --Werror --style=file "${files[@]}" 2>&1)
status=$?
differ=()
while IFS= read -r file; do differ+=("$file"); done \
  < <(grep -E -- '-Wclang-format-violations' <<<"$out" | cut -d: -f1 | LC_ALL=C sort -u)

if [ ${#differ[@]} -gt 0 ]; then
  echo "FAIL: ${#differ[@]} file(s) differ from .clang-format ($("$clang_format" --version)):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  echo "Format them with: clang-format -i ${differ[*]}" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "FAIL: clang-format could not check the files:" >&2
  echo "$out" >&2
  exit 1
fi
echo "${#files[@]} files match .clang-format"
