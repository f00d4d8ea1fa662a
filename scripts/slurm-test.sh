#!/usr/bin/env bash
# Bakes an example on a one-node Slurm cluster started for the purpose on this machine: a job
# array of parts (bake --tile K/N), EXR and 16-bit PNG, and a merge job that waits for it; then
# checks both merged files against the same bakes made in one piece, byte for byte.
#
#   scripts/slurm-test.sh [ZELKAN]
#
# ZELKAN is the host program (default: build/host/zelkan, built first). Installs slurm-wlm and
# munge when they are missing. Runs as root, as slurmd does to start jobs as their users.
# Everything the cluster uses lives in a fresh temporary folder: its configuration, a munge key
# made for this run, the daemons' sockets, state and logs. The daemons run in the foreground of
# this script, on ports free when it starts, and are stopped by their process ids when it ends,
# however it ends. A cluster that does not come up fails the script with the daemons' logs.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

zelkan=${1:-build/host/zelkan}
if [ "$#" -eq 0 ]; then
  bash scripts/deps.sh
  [ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build --target zelkan >/dev/null
fi
[ -x "$zelkan" ] || { echo "slurm-test: no host program at $zelkan" >&2; exit 1; }
zelkan=$(realpath "$zelkan")

missing=()
command -v slurmctld >/dev/null || missing+=(slurm-wlm)
command -v munged >/dev/null || missing+=(munge)
if [ ${#missing[@]} -gt 0 ]; then
  echo "slurm-test: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The temporary folder and everything in it are 711: the daemons and the jobs reach munge's
# socket through it, no one else may list it.
work=$(mktemp -d /tmp/zelkan-slurm.XXXXXX)
chmod 711 "$work"
mkdir -m 711 "$work/munge" "$work/slurm" "$work/state" "$work/spool" "$work/job" "$work/parts"
pids=() names=()

print_logs() {
  for log in "$work"/munge/munged.{err,log} "$work"/slurm/slurmctld.{err,log} \
    "$work"/slurm/slurmd.{err,log}; do
    echo "----- $log" >&2
    if [ -f "$log" ]; then tail -n 60 "$log" >&2; else echo "(none)" >&2; fi
  done
}

stop_cluster() {
  local status=$?
  trap - EXIT INT TERM
  if [ "$status" -ne 0 ]; then
    echo "slurm-test: FAILED (status $status)" >&2
    print_logs
  fi
  # Stopped last-started first, each by the process id this script started it with.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap stop_cluster EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "slurm-test: $*" >&2
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Two TCP ports nothing listens on now.
read -r ctld_port slurmd_port < <(python3 -c '
import socket
sockets = [socket.socket() for _ in range(2)]
for s in sockets:
    s.bind(("127.0.0.1", 0))
print(*(s.getsockname()[1] for s in sockets))
')

# munge: a key made for this run only, readable by its owner alone.
socket="$work/munge/munge.socket"
mungekey --create --keyfile="$work/munge/munge.key" --bits=1024
chmod 600 "$work/munge/munge.key"
munged --foreground --force --socket="$socket" --key-file="$work/munge/munge.key" \
  --log-file="$work/munge/munged.log" --pid-file="$work/munge/munged.pid" \
  --seed-file="$work/munge/munged.seed" 2>"$work/munge/munged.err" &
pids+=($!) names+=(munged)
wait_for 10 test -S "$socket" || fail "munged did not start"

host=$(hostname -s)
export SLURM_CONF="$work/slurm/slurm.conf"
cat >"$SLURM_CONF" <<EOF
ClusterName=zelkantest
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=$ctld_port
SlurmdPort=$slurmd_port
SlurmUser=$(id -un)
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$socket
CryptoType=crypto/munge
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurm/slurmctld.pid
SlurmdPidFile=$work/slurm/slurmd.pid
SlurmctldLogFile=$work/slurm/slurmctld.log
SlurmdLogFile=$work/slurm/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SwitchType=switch/none
MpiDefault=none
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
ReturnToService=2
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
JobAcctGatherType=jobacct_gather/none
$(slurmd -C | head -n 1) NodeAddr=127.0.0.1
PartitionName=test Nodes=ALL Default=YES MaxTime=INFINITE State=UP
EOF
chmod 644 "$SLURM_CONF"

slurmctld -D -i >"$work/slurm/slurmctld.err" 2>&1 &
pids+=($!) names+=(slurmctld)
slurmd -D >"$work/slurm/slurmd.err" 2>&1 &
pids+=($!) names+=(slurmd)
# Up once the node is idle; a daemon that has ended will not bring it up.
cluster_up() {
  for i in "${!pids[@]}"; do
    kill -0 "${pids[i]}" 2>/dev/null || fail "${names[i]} ended before the cluster came up"
  done
  [ "$(sinfo -h -o %T 2>/dev/null)" = "idle" ]
}
wait_for 60 cluster_up || fail "the node did not become idle"
echo "slurm-test: one-node cluster up on ports $ctld_port and $slurmd_port"

# The bake: a seamless texture of a wood example in 4 bands, each band as float EXR and 16-bit PNG.
scene="$repo/examples/wood_perlin.json"
bands=4
size=300x211
cat >"$work/job/bake.sh" <<EOF
#!/usr/bin/env bash
set -euo pipefail
for out in exr png; do
  depth=16
  [ "\$out" = exr ] && depth=float
  $(printf '%q' "$zelkan") --quiet --threads 2 bake $(printf '%q' "$scene") --size $size --seamless \\
    --depth "\$depth" --tile "\$SLURM_ARRAY_TASK_ID/$bands" \\
    -o $(printf '%q' "$work/parts")/part."\$SLURM_ARRAY_TASK_ID.\$out"
done
EOF
cat >"$work/job/merge.sh" <<EOF
#!/usr/bin/env bash
set -euo pipefail
cd $(printf '%q' "$work/parts")
for out in exr png; do
  $(printf '%q' "$zelkan") --quiet merge -o $(printf '%q' "$work/job")/merged."\$out" part.*."\$out"
done
EOF
chmod 755 "$work/job/bake.sh" "$work/job/merge.sh"

array=$(sbatch --parsable --array=0-$((bands - 1)) --cpus-per-task=2 \
  --output="$work/job/bake-%a.log" "$work/job/bake.sh")
merge=$(sbatch --parsable --dependency=afterok:"$array" --output="$work/job/merge.log" \
  "$work/job/merge.sh")
echo "slurm-test: submitted array $array and merge $merge"

# Polled: sbatch --wait sleeps ever longer between its checks.
jobs_done() { [ -z "$(squeue -h -j "$array,$merge" -o %i 2>/dev/null)" ]; }
wait_for 300 jobs_done || fail "the jobs did not finish: $(squeue -j "$array,$merge" 2>&1)"

for log in "$work"/job/*.log; do
  if [ -s "$log" ]; then
    echo "----- $log"
    cat "$log"
  fi
done
for job in "$array" "$merge"; do
  scontrol -o show job "$job" >"$work/job/state-$job" || fail "scontrol cannot show job $job"
done
states=$(grep -ho 'JobState=[A-Z_]*' "$work"/job/state-* | sort | uniq -c)
if echo "$states" | grep -qv 'JobState=COMPLETED'; then fail "not every job completed: $states"; fi

for out in exr png; do
  depth=16
  [ "$out" = exr ] && depth=float
  "$zelkan" --quiet bake "$scene" --size "$size" --seamless --depth "$depth" -o "$work/job/whole.$out"
  cmp "$work/job/whole.$out" "$work/job/merged.$out" ||
    fail "the merged $out differs from the one-piece bake"
done
echo "slurm-test: $bands parts baked as a job array and merged are the one-piece bake, EXR and PNG"
