/*
 * Checks a Socket.IO client's certificate verification against a live TLS peer. The test writes a
 * short-lived self-signed certificate, gives it with its key to the peer, and connects to the same
 * port twice. With default options the handshake must fail; with the certificate named as trusted,
 * an emitted event must come back. Both clients run on one runtime, which PumpUntil drives until
 * each awaited condition holds.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

#include "engine/runtime/runtime.h"
#include "platform/socketio/socket_io_client.h"
#include "tests/engine/support/temp_dir.h"
#include "tests/platform/support/socketio_journal.h"
#include "tests/support/socketio_peer.h"

namespace platform {
namespace {

using nlohmann::json;
using testing::PumpUntil;
using testing::SocketIoJournal;
using testing::SocketIoPeer;

// Writes a fresh self-signed certificate for 127.0.0.1 and its key, as PEM.
bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  if (!key || !cert) return false;
  // X.509 counts versions from zero, so 2 means version 3, the one that allows the extension added
  // below.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Valid from an hour ago to an hour ahead, in seconds, so the certificate already counts as
  // valid when the handshake comes.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
  // OpenSSL matches an IP address against this extension and not against the common name, so the
  // CN alone would not do.
  X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
  if (!san) return false;
  // X509_add_ext stores a copy, hence the free. It has to come before X509_sign, because the
  // signature covers the extensions.
  X509_add_ext(cert.get(), san, -1);
  X509_EXTENSION_free(san);
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return false;

  FILE* certFile = std::fopen(certPath.c_str(), "w");
  FILE* keyFile = std::fopen(keyPath.c_str(), "w");
  const bool written = certFile && keyFile && PEM_write_X509(certFile, cert.get()) == 1 &&
                       PEM_write_PrivateKey(keyFile, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  if (certFile) std::fclose(certFile);
  if (keyFile) std::fclose(keyFile);
  return written;
}

TEST(SocketIoTls, TalksToAServerItTrustsAndRefusesOneItDoesNot) {
  engine::testing::TempDir dir;
  const std::string cert = dir.File("cert.pem");
  ASSERT_TRUE(WriteSelfSignedCertificate(cert, dir.File("key.pem")));
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({.args = {"--tls-cert", cert, "--tls-key", dir.File("key.pem"), "--echo", "echo"}}))
      << peer.error();
  const std::string url = "https://127.0.0.1:" + std::to_string(peer.port());
  engine::Runtime rt;
  SocketIoOptions options;
  // No retries, so the refused client does not go on adding errors while the test waits for a
  // count of exactly one.
  options.reconnectionAttempts = 0;

  {
    SocketIoClient stranger(rt, url, options);  // only the system's certificates
    SocketIoJournal journal;
    journal.Attach(stranger);
    ASSERT_TRUE(stranger.Open());
    ASSERT_TRUE(PumpUntil(
        rt, [&] { return journal.Count("error") == 1; }, &peer));
    // Looking at the first line also shows that no "connect" was reported before the refusal.
    EXPECT_NE(journal.lines[0].find("certificate verify failed"), std::string::npos) << journal.lines[0];
  }

  options.trustedCertificates = cert;
  SocketIoClient client(rt, url, options);
  std::vector<json> echoes;
  client.On("echo", [&](const json& args) { echoes.push_back(args); });
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen(); }, &peer));
  ASSERT_TRUE(client.Emit("echo", {{"secure", true}}));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return !echoes.empty(); }, &peer));
  // The handler receives the event's arguments as an array, so the one object sent comes back as
  // its only element.
  EXPECT_EQ(echoes[0], json::parse(R"([{"secure":true}])"));
  client.Close();
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return peer.Count("disconnect") == 1; }, &peer));
}

}  // namespace
}  // namespace platform
