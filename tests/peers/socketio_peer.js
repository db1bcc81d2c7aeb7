// A Socket.IO server for tests and benchmarks, driven over stdin/stdout.
//
//   node socketio_peer.js [--port 0] [--path /socket.io/] [--quiet] [--echo NAME]
//                         [--ping-interval MS] [--ping-timeout MS] [--tls-cert F --tls-key F]
//                         [--open-ping DIGITS]
//
// Prints one JSON object per line: {"type":"listening","port":N} once, then
//   {"type":"handshake","query":"EIO=4&..."}   every handshake request, raw query in its order
//   {"type":"connection","id":ID,"query":"..."} every socket connected to the namespace
//   {"type":"event","id":ID,"event":NAME,"args":[...],"keys":[...]}   every event received (not with
//        --quiet); keys[i] lists the members of args[i] in the order they arrived (null for a non-object)
//   {"type":"disconnect","id":ID,"reason":"..."}
//   {"type":"ok","cmd":CMD}                    after each command below has taken effect
// Takes one JSON command per line on stdin:
//   {"cmd":"emit","event":NAME,"args":[...]}   send an event to every socket
//   {"cmd":"raw","text":"42[bad"}              send a raw text frame to every connection
//   {"cmd":"raw","binary":[1,2,3]}             send a raw binary frame to every connection
//   {"cmd":"wsping"}                           a WebSocket ping to every connection; each pong
//                                              prints {"type":"wspong"}
//   {"cmd":"drop"}                             cut every connection's TCP link without a goodbye
//   {"cmd":"disconnect"}                       disconnect every socket from the namespace
//   {"cmd":"stall","stage":"upgrade"|"connect"|"none"}
//        later handshakes: never answer the WebSocket upgrade / the namespace connect / normal
//   {"cmd":"reject","message":TEXT|null}       later namespace connects fail with TEXT
// --echo NAME sends every event called NAME back to its sender, with the same arguments.
// --open-ping DIGITS tells clients, in the open packet, a pingInterval and pingTimeout of DIGITS
// (any size: a hostile server's numbers), while the server itself keeps to its own.
// The process exits when stdin closes, so a crashed test leaves no server behind.
"use strict";
const fs = require("fs");
const http = require("http");
const https = require("https");
const readline = require("readline");
const { Server } = require("socket.io");

function parseArgs(argv) {
  const opts = { port: 0, path: "/socket.io/", quiet: false, echo: null,
                 pingInterval: 25000, pingTimeout: 20000, tlsCert: null, tlsKey: null, openPing: null };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const next = () => argv[++i];
    if (a === "--port") opts.port = Number(next());
    else if (a === "--path") opts.path = next();
    else if (a === "--quiet") opts.quiet = true;
    else if (a === "--echo") opts.echo = next();
    else if (a === "--ping-interval") opts.pingInterval = Number(next());
    else if (a === "--ping-timeout") opts.pingTimeout = Number(next());
    else if (a === "--tls-cert") opts.tlsCert = next();
    else if (a === "--tls-key") opts.tlsKey = next();
    else if (a === "--open-ping") opts.openPing = next();
    else { console.error(`socketio_peer: unknown option ${a}`); process.exit(2); }
  }
  return opts;
}

const opts = parseArgs(process.argv.slice(2));
const print = (obj) => process.stdout.write(JSON.stringify(obj) + "\n");
const keysOf = (a) => (a !== null && typeof a === "object" && !Array.isArray(a) ? Object.keys(a) : null);
const queryOf = (url) => { const q = url.indexOf("?"); return q < 0 ? "" : url.slice(q + 1); };

// The open packet is written by the engine layer from its own settings: its
// numbers are swapped on the way out, as text, so they can pass any integer.
if (opts.openPing !== null) {
  const WebSocket = require("ws");
  const send = WebSocket.prototype.send;
  WebSocket.prototype.send = function (data, ...rest) {
    if (typeof data === "string" && data.startsWith("0{")) {
      data = data.replace(/"pingInterval":\d+/, `"pingInterval":${opts.openPing}`)
                 .replace(/"pingTimeout":\d+/, `"pingTimeout":${opts.openPing}`);
    }
    return send.call(this, data, ...rest);
  };
}

let stall = "none";
let rejectMessage = null;

const httpServer = opts.tlsCert
  ? https.createServer({ cert: fs.readFileSync(opts.tlsCert), key: fs.readFileSync(opts.tlsKey) })
  : http.createServer();
const io = new Server(httpServer, {
  path: opts.path,
  transports: ["websocket"],
  pingInterval: opts.pingInterval,
  pingTimeout: opts.pingTimeout,
  allowRequest: (req, accept) => {
    print({ type: "handshake", query: queryOf(req.url) });
    if (stall !== "upgrade") accept(null, true);  // a stalled upgrade is simply never answered
  },
});

io.use((socket, next) => {
  if (stall === "connect") return;  // never answered
  if (rejectMessage !== null) return next(new Error(rejectMessage));
  next();
});

io.on("connection", (socket) => {
  print({ type: "connection", id: socket.id, query: queryOf(socket.request.url) });
  socket.onAny((event, ...args) => {
    if (!opts.quiet) print({ type: "event", id: socket.id, event, args, keys: args.map(keysOf) });
    if (event === opts.echo) socket.emit(event, ...args);
  });
  socket.on("disconnect", (reason) => print({ type: "disconnect", id: socket.id, reason }));
});

// The WebSocket under each engine connection, for frames the protocol layer would not send.
const webSockets = () => Object.values(io.engine.clients)
  .map((conn) => conn.transport.socket)
  .filter(Boolean);

const commands = {
  emit: (c) => io.emit(c.event, ...(c.args || [])),
  raw: (c) => {
    const frame = c.binary ? Buffer.from(c.binary) : c.text;
    for (const ws of webSockets()) ws.send(frame);
  },
  wsping: () => {
    for (const ws of webSockets()) {
      ws.once("pong", () => print({ type: "wspong" }));
      ws.ping();
    }
  },
  drop: () => { for (const ws of webSockets()) ws.terminate(); },
  disconnect: () => io.disconnectSockets(true),
  stall: (c) => { stall = c.stage; },
  reject: (c) => { rejectMessage = c.message; },
};

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  if (!line.trim()) return;
  let command;
  try {
    command = JSON.parse(line);
  } catch (e) {
    console.error(`socketio_peer: bad command ${line}`);
    return;
  }
  const run = commands[command.cmd];
  if (!run) { console.error(`socketio_peer: unknown command ${command.cmd}`); return; }
  run(command);
  print({ type: "ok", cmd: command.cmd });
}).on("close", () => process.exit(0));

httpServer.listen(opts.port, "127.0.0.1", () => print({ type: "listening", port: httpServer.address().port }));
