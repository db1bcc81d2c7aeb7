#pragma once

#include <string>

// A credential (a push token) shortened for the log: its first six characters
// and an ellipsis, never the whole value.
inline std::string MaskCredential(const std::string& secret) {
  return (secret.size() <= 6 ? secret : secret.substr(0, 6)) + "\u2026";
}
