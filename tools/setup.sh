# shellcheck shell=bash
# What ./run, ./test and .ci/run share. They source it after setting $root to the repository's folder.

# packages_for COMMAND...: the packages that the list gives for those commands, one a line.
packages_for() {
  awk -v wanted=" $* " 'NF && index(wanted, " " $1 " ") { for (i = 2; i <= NF; i++) print $i }' \
    "${root:?}/tools/packages.txt"
}

# install_packages COMMAND...: installs those that are missing.
install_packages() {
  local missing sudo=()
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "Quill sets itself up only on Debian 12. Install what matches these packages, then build it with" >&2
    echo "'cmake --preset release && cmake --build --preset release':" >&2
    packages_for "$@" | xargs | fold -s >&2
    exit 1
  fi
  mapfile -t missing < <(packages_for "$@" |
    grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Install these as root, then try again: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}"
  # One unreachable source fails the update, though the others may have all that is needed.
  "${sudo[@]}" apt-get update -qq || true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One job for each core, as far as the free memory carries them.
job_count() {
  local kib_per_job=$((1200 * 1024)) free limit jobs
  free=$(awk '$1 == "MemAvailable:" { print $2 }' /proc/meminfo)
  limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit / 1024 < free)); then free=$((limit / 1024)); fi
  jobs=$(nproc)
  if ((free / kib_per_job < jobs)); then jobs=$((free / kib_per_job)); fi
  echo $((jobs > 0 ? jobs : 1))
}

# build PRESET [TARGET...]
build() (
  cd "${root:?}" || exit
  preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "${@:-all}"
)
