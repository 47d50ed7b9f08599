# bash completion for kovmake: its options, and file names for the
# description and the capture it writes. Installed as
# share/bash-completion/completions/kovmake.

_kovmake() {
  # shellcheck disable=SC2034 # _init_completion sets them all
  local cur prev words cword
  _init_completion || return

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "-h --help" -- "$cur")
    return
  fi
  _filedir
}
complete -F _kovmake kovmake
