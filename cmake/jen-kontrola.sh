#!/bin/sh
# Compiler launcher of the header-check units (hortana_kontrola_hlavicek): the compiler only
# parses the unit and reports its errors (-fsyntax-only), which costs about a tenth less than
# generating code nobody links; then an empty object stands for the checked header, so the
# build checks it again only when it or a header it includes changes. The dependency file is
# written as in a normal compile.
out=
prev=
for arg in "$@"; do
  if [ "$prev" = -o ]; then out=$arg; fi
  prev=$arg
done
"$@" -fsyntax-only || exit
if [ -n "$out" ]; then : >"$out"; fi
