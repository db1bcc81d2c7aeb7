// The telemetry link's soak (run by scripts/soak): the game against the npm log
// server of tests/peers, which is killed and restarted, then made to disconnect
// the socket itself. After each outage the game must come back on its own,
// announce itself, and answer an order from the server.
//
//   node soak_link.js GAME DATA_DIR KILLS DISCONNECTS
//
// Prints one line per outage (how long until the answer came) and a summary;
// exits 1 when an outage was not recovered within its limit.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const path = require("path");
const readline = require("readline");

const [game, dataDir, kills, disconnects] = process.argv.slice(2);
const peerScript = path.join(__dirname, "..", "..", "tests", "peers", "socketio_peer.js");
// The client's backoff tops out at 5 s (with up to half again of jitter); a
// restarted server is answered well within this.
const RECOVERY_LIMIT_MS = 20000;

let peer = null;
let port = 0;
let waiters = [];

function startPeer() {
  return new Promise((resolve, reject) => {
    peer = spawn("node", [peerScript, "--port", String(port), "--path", "/publish/"], {
      stdio: ["pipe", "pipe", "inherit"],
    });
    const lines = readline.createInterface({ input: peer.stdout });
    lines.on("line", (line) => {
      let msg;
      try { msg = JSON.parse(line); } catch (e) { return; }
      if (msg.type === "listening") { port = msg.port; resolve(); }
      waiters = waiters.filter((w) => !w(msg));
    });
    peer.on("exit", (code) => { if (!port) reject(new Error(`the log server exited (${code})`)); });
  });
}

// Resolves with the first printed line that `match` accepts, or rejects after `limit` ms.
function next(match, limit) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("timed out")), limit);
    waiters.push((msg) => {
      if (!match(msg)) return false;
      clearTimeout(timer);
      resolve(msg);
      return true;
    });
  });
}

function command(cmd) { peer.stdin.write(JSON.stringify(cmd) + "\n"); }

// From the moment the server is back: the game connects, sends its init
// session, gets the answer, is ordered onto a topic and answers that.
async function recovered(round) {
  const topic = `soak-${round}`;
  await next((m) => m.type === "event" && m.event === "cs_init_session", RECOVERY_LIMIT_MS);
  command({ cmd: "emit", event: "sc_init_session", args: [{ code: 7, status: 0, message: "Success" }] });
  // The order goes again until it is answered: the first one may beat the
  // session's start on the game's side.
  const answered = next((m) => m.type === "event" && m.event === "cs_subscribe_topic_rsp" &&
                                m.args[0].topicName === topic, RECOVERY_LIMIT_MS);
  const order = setInterval(() => command({ cmd: "emit", event: "sc_subscribe_topic",
                                            args: [{ subscribe: true, topicName: topic }] }), 500);
  command({ cmd: "emit", event: "sc_subscribe_topic", args: [{ subscribe: true, topicName: topic }] });
  try { await answered; } finally { clearInterval(order); }
}

async function main() {
  await startPeer();
  const settings = path.join(dataDir, "soak-settings.json");
  fs.writeFileSync(settings, JSON.stringify({ publishUrl: `http://127.0.0.1:${port}/publish/`,
                                              remoteConfigUrl: "", analyticsUrl: "", pushUrl: "" }));
  const log = fs.openSync(path.join(dataDir, "soak-game.log"), "w");
  const child = spawn(game, ["--headless", "--seconds", "86400", "--data-dir", dataDir, "--config", settings],
                      { stdio: ["ignore", log, log] });
  let gameExit = null;
  child.on("exit", (code, signal) => { gameExit = signal || code; });

  const times = [];
  let failures = 0;
  const rounds = [];
  for (let i = 0; i < Number(kills); i++) rounds.push("kill");
  for (let i = 0; i < Number(disconnects); i++) rounds.push("disconnect");
  try {
    await recovered(0);
    for (let round = 1; round <= rounds.length; round++) {
      const kind = rounds[round - 1];
      const started = Date.now();
      if (kind === "kill") {
        peer.kill("SIGKILL");
        await new Promise((r) => peer.once("exit", r));
        // Down for a moment, so the game sees a failed attempt or two.
        await new Promise((r) => setTimeout(r, 200 + Math.random() * 800));
        await startPeer();
      } else {
        command({ cmd: "disconnect" });
      }
      try {
        await recovered(round);
        times.push(Date.now() - started);
        console.log(`${kind} ${round}: answered after ${Date.now() - started} ms`);
      } catch (e) {
        failures++;
        console.log(`${kind} ${round}: NOT recovered (${e.message})`);
      }
      if (gameExit !== null) throw new Error(`the game ended (${gameExit})`);
    }
  } finally {
    child.kill("SIGTERM");
    peer.kill("SIGKILL");
  }
  times.sort((a, b) => a - b);
  const median = times.length ? times[Math.floor(times.length / 2)] : 0;
  console.log(`link: ${kills} server kills, ${disconnects} server-side disconnects: ${times.length} recovered, ` +
              `${failures} not; median ${median} ms, longest ${times.length ? times[times.length - 1] : 0} ms`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((e) => { console.error(`soak_link: ${e.message}`); process.exit(1); });
