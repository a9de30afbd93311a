# Shared by the end-to-end scripts that check refusals (sourced, not a test itself: the e2e glob
# takes only tests/e2e/*.sh). Needs `work` (a scratch folder) and `fail` from the script.
#
# expect CODE SAYS -- COMMAND...: the command ends within 20 s with CODE and SAYS on stderr.
# SAYS is a grep pattern; a script that matches plain text sets expect_fixed=1 first.
expect_fixed=0
expect() {
  local code="$1" says="$2"
  shift 3
  set +e
  timeout 20 "$@" >"$work/out" 2>"$work/err"
  local got=$?
  set -e
  [[ $got -ne 124 ]] || fail "'$*' hung"
  [[ $got -eq $code ]] || fail "'$*' exited $got, not $code: $(head -c 300 "$work/err")"
  local flags=-q
  [[ $expect_fixed -eq 0 ]] || flags=-qF
  grep "$flags" -- "$says" "$work/err" || fail "'$*' did not say '$says': $(head -c 300 "$work/err")"
}
