// The hostile-server soak (run by scripts/soak --only hostile): the game against
// servers that break every rule a client leans on. An HTTP server on loopback
// answers the remote configuration and the analytics posts with an endless
// body, a trickle (one byte a second, headers included), a gzip bomb or
// silence; the npm log server tells the game ping times of 2^63 - 1 ms and
// sends events whose names forge log lines and drive the terminal.
//
//   node soak_hostile.js GAME SCRATCH_DIR
//
// For each pairing it runs the game (headless, the bot playing), then asks it
// to stop, and prints one line: when the home screen came (the configuration
// must give up at its deadline), the peak memory, how long the exit took
// after SIGTERM, and whether the log stayed clean and the link up. Exits 1
// when any of them is off its limit.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const http = require("http");
const path = require("path");
const readline = require("readline");
const zlib = require("zlib");

const [game, scratch] = process.argv.slice(2);
const peerScript = path.join(__dirname, "..", "..", "tests", "peers", "socketio_peer.js");

// The game's own bounds, with room for a busy machine.
const CONFIG_DEADLINE_MS = 5000;
const HOME_LIMIT_MS = CONFIG_DEADLINE_MS + 4000;
const EXIT_LIMIT_MS = 500;
const RSS_LIMIT_KB = 400 * 1024;
const RUN_MS = 14000;
const HUGE = "9223372036854775807";
const FORGED = "sc_x\n[error] forged\u001b[2J\u001b[31m";

// A gzip body of about 1 MiB that inflates to 1 GiB of spaces, made once.
function gzipBomb() {
  return new Promise((resolve) => {
    const gzip = zlib.createGzip({ level: 9 });
    const parts = [];
    gzip.on("data", (d) => parts.push(d));
    gzip.on("end", () => resolve(Buffer.concat(parts)));
    const block = Buffer.alloc(1 << 20, " ");
    let left = 1024;
    const pump = () => {
      while (left > 0) {
        left--;
        if (!gzip.write(block)) { gzip.once("drain", pump); return; }
      }
      gzip.end();
    };
    pump();
  });
}

function hostileHttp(bomb) {
  const server = http.createServer((req, res) => {
    req.resume();
    const route = req.url.split("?")[0];
    const socket = res.socket;
    if (route === "/endless") {
      res.writeHead(200, { "Content-Type": "application/json" });
      const piece = Buffer.alloc(64 * 1024, " ");
      const more = () => { while (!res.destroyed && res.write(piece)); if (!res.destroyed) res.once("drain", more); };
      res.write("{");
      more();
    } else if (route === "/trickle") {
      // Raw bytes, one a second, the status line and headers included.
      const body = '{"Minor": "12"}';
      const text = `HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: ${body.length}\r\n\r\n${body}`;
      let i = 0;
      const timer = setInterval(() => {
        if (socket.destroyed || i >= text.length) { clearInterval(timer); socket.destroy(); return; }
        socket.write(text[i++]);
      }, 1000);
      socket.on("close", () => clearInterval(timer));
    } else if (route === "/gzip-bomb") {
      res.writeHead(200, { "Content-Type": "application/json", "Content-Encoding": "gzip",
                           "Content-Length": bomb.length });
      res.end(bomb);
    } else if (route === "/silent") {
      // Never a word.
    } else {
      res.writeHead(404);
      res.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function startPeer() {
  return new Promise((resolve, reject) => {
    const peer = spawn("node", [peerScript, "--path", "/publish/", "--quiet", "--ping-interval", "200",
                                "--ping-timeout", "1000", "--open-ping", HUGE], { stdio: ["pipe", "pipe", "inherit"] });
    peer.seen = { connection: 0, disconnect: 0 };
    readline.createInterface({ input: peer.stdout }).on("line", (line) => {
      let msg;
      try { msg = JSON.parse(line); } catch (e) { return; }
      if (msg.type === "listening") { peer.port = msg.port; resolve(peer); }
      if (msg.type in peer.seen) peer.seen[msg.type]++;
    });
    peer.on("exit", (code) => { if (!peer.port) reject(new Error(`the log server exited (${code})`)); });
  });
}

const rssKb = (pid, field) => {
  try {
    const m = fs.readFileSync(`/proc/${pid}/status`, "utf8").match(new RegExp(`${field}:\\s*(\\d+)`));
    return m ? Number(m[1]) : 0;
  } catch (e) { return 0; }
};

async function run(name, configRoute, analyticsRoute, httpPort, peer) {
  const data = path.join(scratch, name);
  fs.mkdirSync(data, { recursive: true });
  const settings = path.join(data, "settings.json");
  const url = (route) => `http://127.0.0.1:${httpPort}${route}`;
  fs.writeFileSync(settings, JSON.stringify({ remoteConfigUrl: url(configRoute), analyticsUrl: url(analyticsRoute),
                                              publishUrl: `http://127.0.0.1:${peer.port}/publish/`, pushUrl: "" }));
  const connectionsBefore = peer.seen.connection, disconnectsBefore = peer.seen.disconnect;
  const started = Date.now();
  const child = spawn(game, ["--headless", "--autoplay", "--seconds", "86400", "--data-dir", data, "--config", settings],
                      { stdio: ["ignore", "pipe", "pipe"] });
  let log = "";
  let home = null;
  const take = (d) => {
    log += d.toString("latin1");
    if (home === null && log.includes("banner loaded")) home = Date.now() - started;
  };
  child.stdout.on("data", take);
  child.stderr.on("data", take);
  let peak = 0;
  const sampler = setInterval(() => { peak = Math.max(peak, rssKb(child.pid, "VmHWM")); }, 200);
  // Forged names, over and over, while the game plays.
  const forging = setInterval(() => peer.stdin.write(JSON.stringify({ cmd: "emit", event: FORGED, args: [{ x: 1 }] }) + "\n"), 500);
  await new Promise((r) => setTimeout(r, RUN_MS));
  clearInterval(forging);
  peak = Math.max(peak, rssKb(child.pid, "VmHWM"));
  const asked = Date.now();
  const exited = new Promise((r) => child.on("exit", (code, signal) => r(signal || code)));
  child.kill("SIGTERM");
  const code = await exited;
  const exitMs = Date.now() - asked;
  clearInterval(sampler);

  const lines = log.split("\n");
  const forgedLines = lines.filter((l) => l.startsWith("[error] forged")).length;
  const controls = /[\u0000-\u0008\u000b-\u001f\u007f]/.test(log) ? 1 : 0;
  const escaped = lines.filter((l) => l.includes("sc_x\\n[error] forged\\x1b[2J")).length;
  const heldPing = lines.filter((l) => l.includes("are held to 600000 ms")).length;
  const connections = peer.seen.connection - connectionsBefore;
  const drops = peer.seen.disconnect - disconnectsBefore;
  const problems = [];
  if (home === null || home > HOME_LIMIT_MS) problems.push("home screen late");
  if (exitMs > EXIT_LIMIT_MS) problems.push("slow exit");
  if (code !== 0) problems.push(`exit ${code}`);
  if (peak > RSS_LIMIT_KB) problems.push("memory");
  if (forgedLines || controls) problems.push("log forged");
  if (connections !== 1 || drops > 1) problems.push("link dropped");
  console.log(`hostile: config ${configRoute}, analytics ${analyticsRoute}: home after ` +
              `${home === null ? "never" : (home / 1000).toFixed(1) + " s"}, peak RSS ${Math.round(peak / 1024)} MB, ` +
              `exit ${exitMs} ms after SIGTERM (code ${code}); link: ${connections} connection, ping times held ` +
              `(${heldPing} warning), ${escaped} forged names logged escaped, ${forgedLines} forged lines` +
              (problems.length ? ` -- FAILED: ${problems.join(", ")}` : ""));
  return problems.length === 0;
}

async function main() {
  const bomb = await gzipBomb();
  const server = await hostileHttp(bomb);
  const peer = await startPeer();
  const httpPort = server.address().port;
  let ok = true;
  try {
    for (const [configRoute, analyticsRoute] of [["/trickle", "/endless"], ["/endless", "/trickle"],
                                                 ["/gzip-bomb", "/gzip-bomb"], ["/silent", "/silent"]]) {
      const name = `${configRoute}-${analyticsRoute}`.replace(/\//g, "");
      ok = (await run(name, configRoute, analyticsRoute, httpPort, peer)) && ok;
    }
  } finally {
    peer.kill("SIGKILL");
    server.closeAllConnections();
    server.close();
  }
  console.log(`hostile: gzip bomb of ${Math.round(bomb.length / 1024)} KiB for 1 GiB; ${ok ? "every run within its bounds" : "some runs off their bounds"}`);
  process.exit(ok ? 0 : 1);
}

main().catch((e) => { console.error(`soak_hostile: ${e.message}`); process.exit(1); });
