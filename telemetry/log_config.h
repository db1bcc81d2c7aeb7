#pragma once

namespace OSNet {

// The server's switches for each kind of log, all on at start; only
// "sc_client_config" changes them, for the rest of the run. UpdateAccount is
// kept but gates nothing.
struct LogConfig {
  bool LogAds = true;
  bool LogLevel = true;
  bool LogResource = true;
  bool LogTimeLoadGame = true;
  bool LogSessionMode = true;
  bool UpdateAccount = true;

  // The switches of this run.
  static LogConfig& Current();
};

}  // namespace OSNet
