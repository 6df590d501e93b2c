#!/bin/sh
# Rich text as real word processors write it: one Markdown source made into RTF by pandoc and,
# through HTML, by AbiWord; the reader's text of each must hold the writer's own plain text word
# for word, and every list number. List markers are left out of the word comparison, since each
# writer's plain text marks lists its own way. Exit 77 (skipped) when a writer is missing, but
# under CI=true that is a failure.
set -eu
reader=$1
source=$(dirname "$0")/source.md

for tool in pandoc abiword; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed"
    [ "${CI:-}" = true ] && exit 1
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work"  # AbiWord keeps its settings there

# One word a line, without list markers and pandoc's table rules.
words() {
  tr -s '[:space:]' '\n' <"$1" | grep -v -E '^([0-9]+\.|[-•=]+|)$' || true
}

check() {
  name=$1 rtf=$2 plain=$3
  "$reader" "$rtf" >"$work/$name.read"
  words "$plain" >"$work/$name.expected"
  words "$work/$name.read" >"$work/$name.found"
  if ! diff -u "$work/$name.expected" "$work/$name.found"; then
    echo "FAIL $name: the reader's words differ from the writer's own plain text"
    exit 1
  fi
  for number in 1. 2. 3.; do
    if ! grep -q -E "^$number[[:space:]]" "$work/$name.read"; then
      echo "FAIL $name: the list number $number is missing"
      cat "$work/$name.read"
      exit 1
    fi
  done
  echo "ok $name: $(wc -l <"$work/$name.found") words"
}

pandoc -s "$source" -t rtf -o "$work/pandoc.rtf"
pandoc "$source" -t plain -o "$work/pandoc.txt"
check pandoc "$work/pandoc.rtf" "$work/pandoc.txt"

pandoc -s "$source" -t html --metadata title=Chords -o "$work/source.html"
abiword --to=rtf --to-name="$work/abiword.rtf" "$work/source.html"
abiword --to=txt --to-name="$work/abiword.txt" "$work/source.html"
check abiword "$work/abiword.rtf" "$work/abiword.txt"
