// The npm Socket.IO client doing what bench/bench_socketio.cpp does with ours,
// against the same socketio_peer.js (started with --quiet --echo echo):
//   node bench_client.js URL throughput N BYTES   N events whose message text
//                                                 has BYTES characters, then one
//                                                 echo to know the server has
//                                                 them all
//   node bench_client.js URL latency N BYTES      N echoes, one after another
// Prints one JSON line: {"seconds":S} or {"p50Us":A,"p99Us":B}.
"use strict";
const { io } = require("socket.io-client");

const [url, mode, countText, bytesText] = process.argv.slice(2);
const count = Number(countText);
const text = "x".repeat(Number(bytesText || 4));
const payload = (i) => ({ level: "info", message: text, value: i });
const now = () => process.hrtime.bigint();
const finish = (result) => {
  process.stdout.write(JSON.stringify(result) + "\n");
  socket.close();
};

const socket = io(url, { transports: ["websocket"], reconnection: false });
socket.on("connect_error", (e) => { console.error(`bench_client: ${e.message}`); process.exit(1); });

socket.once("connect", () => {
  if (mode === "throughput") {
    const start = now();
    for (let i = 0; i < count; i++) socket.emit("log", payload(i));
    socket.once("echo", () => finish({ seconds: Number(now() - start) / 1e9 }));
    socket.emit("echo", "done");
  } else {
    const samples = [];
    const one = (i) => {
      const sent = now();
      socket.once("echo", () => {
        samples.push(Number(now() - sent) / 1e3);
        if (i + 1 < count) return one(i + 1);
        samples.sort((a, b) => a - b);
        finish({ p50Us: samples[Math.floor(count * 0.5)], p99Us: samples[Math.floor(count * 0.99)] });
      });
      socket.emit("echo", payload(i));
    };
    one(0);
  }
});
