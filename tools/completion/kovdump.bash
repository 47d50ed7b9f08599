# bash completion for kovdump: its options, the names --prtcl and --ch take,
# file names for the capture and for --pcapng (and - for the standard
# streams). Installed as share/bash-completion/completions/kovdump.

# Completes the last item of a comma list of NAMES, or one of WHOLE alone.
_kovdump_list() {
  local whole=$1 names=$2 head='' item=$cur
  if [[ $cur == *,* ]]; then
    head=${cur%,*},
    item=${cur##*,}
    whole=
  fi
  mapfile -t COMPREPLY < <(compgen -P "$head" -W "$whole $names" -- "$item")
}

_kovdump() {
  local cur prev words cword split
  _init_completion -s || return

  case $prev in
    --prtcl)
      _kovdump_list "all none" "dtedce x75 v120 q931"
      return
      ;;
    --ch)
      _kovdump_list "all none" "b1 b2 d"
      return
      ;;
    --pcapng)
      _filedir
      [[ - == "$cur"* ]] && COMPREPLY+=(-)
      return
      ;;
    --date)
      mapfile -t COMPREPLY < <(compgen -W "$(date +%F)" -- "$cur")
      return
      ;;
    --ladder)
      # A call's number: nothing to offer.
      return
      ;;
  esac
  $split && return

  # After --, every word is the capture's name.
  local i
  for ((i = 1; i < cword; i++)); do
    if [[ ${words[i]} == -- ]]; then
      _filedir
      return
    fi
  done
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "--prtcl --ch --lf --pcapng --date --calls --problems --csv --ladder
      --early-ends -v --verbose -h --help --" -- "$cur")
    return
  fi
  _filedir
  [[ - == "$cur"* ]] && COMPREPLY+=(-)
}
complete -F _kovdump kovdump
