#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program is static: the only DLLs it names are Windows' own; and it
# carries no benchmark probe.
#   imports.sh OBJDUMP PROGRAM
set -euo pipefail
dlls=$("$1" -p "$2" | sed -n 's/^\s*DLL Name: //p' | tr 'a-z' 'A-Z' | sort | tr '\n' ' ')
echo "imports: $dlls"
for dll in $dlls; do
  case "$dll" in
    KERNEL32.DLL|USER32.DLL|GDI32.DLL|MSVCRT.DLL) ;;
    *) echo "FAIL $2 needs $dll"; exit 1 ;;
  esac
done
# The shipped program carries no benchmark probe.
if grep -q "first-frame" "$2"; then
  echo "FAIL $2 carries the start-up probe"
  exit 1
fi
