#!/bin/bash
# Checks that the C++ files a change touches follow .clang-format: the files
# changed since the merge base with origin/main or, without one (a clone with
# no remote, or main itself), the files of the last commit. Files the change
# deletes are skipped. Fix a file with `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."

base=""
if git rev-parse --verify --quiet origin/main >/dev/null; then
    base=$(git merge-base HEAD origin/main || true)
fi
if [ -n "$base" ] && [ "$base" != "$(git rev-parse HEAD)" ]; then
    echo "format: files changed since $(git rev-parse --short "$base") (merge base with origin/main)"
    mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- '*.h' '*.cpp')
else
    echo "format: files of the last commit"
    if git rev-parse --verify --quiet HEAD^ >/dev/null; then
        # Against the first parent, so that a merge shows what it brought in.
        mapfile -t files < <(git diff --name-only --diff-filter=d HEAD^ HEAD -- '*.h' '*.cpp')
    else
        mapfile -t files < <(git diff-tree --root --no-commit-id --name-only -r --diff-filter=d HEAD -- '*.h' '*.cpp')
    fi
fi

if [ ${#files[@]} -eq 0 ]; then
    echo "format: no C++ file to check"
    exit 0
fi
echo "format: checking ${#files[@]} files"
clang-format --dry-run -Werror "${files[@]}"
echo "format: every checked file follows .clang-format"
