#!/usr/bin/env bash
# Load on the local game server over loopback with wrk: requests per second of the heartbeat and of the
# save of a 200 KB record, at 1, 8 and 64 connections. Each run is bounded in time (-d) and in count (the
# script stops each wrk thread after MAX requests). Not part of CI.
#
#   bench/load.sh [BUILD_DIR]        (default build-bench: a Release build of the devserver target)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
SECONDS_PER_RUN=${SECONDS_PER_RUN:-5}
MAX=${MAX:-200000}

command -v wrk >/dev/null || { echo "wrk is needed: apt-get install wrk" >&2; exit 2; }
if [ ! -x "$BUILD/devserver" ]; then
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCH=OFF >/dev/null
    cmake --build "$BUILD" --target devserver -j 6 >/dev/null
fi

WORK=$(mktemp -d)
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
"$BUILD/devserver" --host 127.0.0.1 --port "$PORT" --data "$WORK" >"$WORK/server.log" 2>&1 &
SERVER=$!
trap 'kill "$SERVER" 2>/dev/null; wait "$SERVER" 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do grep -q listening "$WORK/server.log" 2>/dev/null && break; sleep 0.05; done

# The forms, packed as the client packs them; the load creates the account the save names.
python3 - "$PORT" "$WORK" "$MAX" <<'PY'
import base64, gzip, json, random, struct, sys, urllib.parse, urllib.request
port, work, limit = sys.argv[1], sys.argv[2], int(sys.argv[3])
url = f"http://127.0.0.1:{port}/ms1/Server77.aspx"
def pack(text):
    raw = text.encode()
    return base64.b64encode(struct.pack("<I", len(raw)) + gzip.compress(raw)).decode()
def unpack(text):
    return gzip.decompress(base64.b64decode(text)[4:]).decode()
def form(fields):
    return urllib.parse.urlencode([(k, pack(str(v))) for k, v in fields])
device = "bench-device"
load = form([("Mode", 5), ("Request", ""), ("Server", 0), ("Slot", 0), ("Data", json.dumps({"userID": device}))])
reply = urllib.request.urlopen(url, load.encode()).read().decode()
user_no = json.loads(json.loads(unpack(reply))["_userSaveData"])["no"]
beat = form([("Mode", 1), ("Server", 0), ("Slot", 0),
             ("Data", json.dumps({"package": "dev.bench", "userNo": user_no, "userID": device, "clientOS": "Android"}))])
random.seed(7)
items = []
size = 0
while size < 200 * 1024:
    items.append({"i1": {"a": [random.randrange(100000) for _ in range(11)], "b": [0] * 7}})
    size += len(json.dumps(items[-1])) + 1
record = {"_userSaveData": json.dumps({"no": user_no, "userID": device, "nickName": "bench"}),
          "_userInventoryData": json.dumps(items)}
save = form([("Mode", 6), ("Server", 0), ("Slot", 0), ("UserNo", user_no), ("Data", json.dumps(record))])
assert urllib.request.urlopen(url, beat.encode()).status == 200
assert urllib.request.urlopen(url, save.encode()).read() == b"OK"
for name, body in (("heartbeat", beat), ("save", save)):
    with open(f"{work}/{name}.lua", "w") as f:
        f.write(f"""wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = {json.dumps(body)}
local count = 0
function response(status, headers, body)
  count = count + 1
  if count >= {limit} then wrk.thread:stop() end
end
""")
print(f"account {user_no}; save form {len(save)} bytes ({size} bytes of record)")
PY

for name in heartbeat save; do
    for c in 1 8 64; do
        threads=$(( c < 4 ? c : 4 ))
        out=$(timeout $((SECONDS_PER_RUN + 30)) wrk -t"$threads" -c"$c" -d"${SECONDS_PER_RUN}s" \
              -s "$WORK/$name.lua" "http://127.0.0.1:$PORT/ms1/Server77.aspx")
        rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
        lat=$(awk '/Latency/ {print $2; exit}' <<<"$out")
        errs=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$out" | tr '\n' ' ')
        printf '%-9s c=%-2s %10s req/s  mean latency %-8s %s\n' "$name" "$c" "$rps" "$lat" "$errs"
    done
done
