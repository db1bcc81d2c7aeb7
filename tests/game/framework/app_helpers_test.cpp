/*
 * Runs the application helpers against a real Runtime and checks what they leave behind: URLs
 * handed to the opener, files on disk, log lines and screen layouts. The AppHelpers fixture gives
 * them a temporary folder for the device's data and cache paths and captures the log, so that
 * warnings can be counted. The static helpers take no runtime argument and work with the settings
 * of the fixture's one. Results that come in later frames, such as download callbacks, meter
 * readings and delayed actions, appear as a test ticks the runtime.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/safe_area.h"
#include "framework/utility/download_helper.h"
#include "framework/utility/file_helper.h"
#include "framework/utility/fps_helper.h"
#include "framework/utility/path_helper.h"
#include "game/services/app_helper.h"
#include "game/services/component_extension.h"
#include "platform/settings/deployment.h"
#include "platform/url_opener/url_opener.h"
#include "tests/engine/support/temp_dir.h"
#include "tests/platform/support/cloud_config_server.h"
#include "tests/platform/support/media_files.h"

namespace {

using ZKSDK::Utility::DownloadHelper;
using ZKSDK::Utility::FileHelper;
using ZKSDK::Utility::FpsHelper;
using ZKSDK::Utility::PathHelper;

// Stands in for the platform's opener and keeps the URLs in the order they were delivered, so
// nothing is opened outside the test.
class RecordingOpener final : public platform::UrlOpener {
 public:
  std::vector<std::string> opened;

 protected:
  void Deliver(const std::string& url) override { opened.push_back(url); }
};

// Reads without FileHelper, so a check of saved bytes does not lean on the code under test. Binary
// mode keeps the bytes as they are, and a file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The constructor names the two folders without creating them, which lets a test see a save create
// its own folder.
struct AppHelpers : ::testing::Test {
  AppHelpers() {
    rt.device().dataFolder = temp.File("data");
    rt.device().cacheFolder = temp.File("cache");
  }
  // A component to run sequences on.
  engine::ScriptComponent& Host() { return rt.CreateObject("Host").AddComponent<engine::ScriptComponent>(); }

  // Members are built in this order and destroyed in reverse, so the temporary folder outlives the
  // runtime whose paths point into it.
  engine::testing::TempDir temp;
  engine::Runtime rt;
  engine::CaptureSink log;
};

TEST_F(AppHelpers, EscapedTextHasNoPlusForSpaces) {
  EXPECT_EQ(AppHelper::MyEscapeURL("Review Pebble moor"), "Review%20Pebble%20moor");
  // A literal plus must become %2B, or a reader that takes "+" for a space would lose it. The two
  // UTF-8 bytes of the accented letter are escaped one by one, as %C3 and %A9.
  EXPECT_EQ(AppHelper::MyEscapeURL("a+b&c=d\n\xC3\xA9"), "a%2Bb%26c%3Dd%0A%C3%A9");
  EXPECT_TRUE(AppHelper::MyEscapeURL("").empty());
  EXPECT_FALSE(AppHelper::IsNewVersion());
}

TEST_F(AppHelpers, PolicyAndSupportMailGoToTheUrlOpener) {
  // Registered under the base type, so helpers that ask for a UrlOpener get the recorder.
  auto& opener = rt.AddSystemAs<platform::UrlOpener, RecordingOpener>();
  platform::StoreLinks& links = platform::Deployment::Of(rt).settings.links;
  links.policy = "https://moor.test/policy";
  links.supportEmail = "help@moor.test";
  rt.device().productName = "Pebble Moor";
  rt.device().deviceModel = "Desk Top";
  rt.device().appVersion = "1.2.3";

  AppHelper::GoToPolicyLink();
  AppHelper::SendEmail();
  EXPECT_EQ(opener.opened, (std::vector<std::string>{
                               "https://moor.test/policy",
                               "mailto:help@moor.test?subject=Review%20Pebble%20Moor&body=%0A%0A%0ADesk%20Top-V1.2.3",
                           }));

  // With the links blank neither call delivers anything, so the count stays at the two from above,
  // and each warning names the setting that is missing.
  links = {};
  AppHelper::GoToPolicyLink();
  AppHelper::SendEmail();
  EXPECT_EQ(opener.opened.size(), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "links.policy"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "links.supportEmail"), 1);
}

TEST_F(AppHelpers, PathsAreUnderTheApplicationFolders) {
  EXPECT_EQ(PathHelper::GetLocalPath("a.txt"), temp.File("data") + "/a.txt");
  EXPECT_EQ(PathHelper::GetTempPath("a.txt"), temp.File("cache") + "/a.txt");
  EXPECT_EQ(PathHelper::loadUrl("/x/y"), "file:///x/y");
  EXPECT_EQ(PathHelper::StreamingURL(), "jar:file://" + temp.File("data") + "!/assets/");
  EXPECT_EQ(FileHelper::GetDataPath("save"), temp.File("data") + "/save.data");
}

TEST_F(AppHelpers, SavesCreateTheirFolderAndLoadsOfMissingFilesAreEmpty) {
  EXPECT_FALSE(FileHelper::IsDataExists("save"));
  // A missing file gives an empty text but no value at all from the binary load, so a caller of
  // the text form that must know whether the file exists asks IsDataExists.
  EXPECT_EQ(FileHelper::LoadFile(FileHelper::GetDataPath("save")), "");
  EXPECT_FALSE(FileHelper::LoadFileBinary(FileHelper::GetDataPath("save")));

  const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
  ASSERT_TRUE(FileHelper::SaveFileBinary(bytes, FileHelper::GetDataPath("save")));  // creates data/
  EXPECT_TRUE(FileHelper::IsDataExists("save"));
  EXPECT_TRUE(FileHelper::IsFile(FileHelper::GetDataPath("save")));
  EXPECT_FALSE(FileHelper::IsFile(temp.File("data")));
  EXPECT_EQ(FileHelper::LoadFileBinary(FileHelper::GetDataPath("save")), bytes);

  FileHelper::SaveFile("deep text", temp.File("a/b/c/notes.txt"));
  EXPECT_EQ(FileHelper::LoadFile(temp.File("a/b/c/notes.txt")), "deep text");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
}

TEST_F(AppHelpers, FailedSavesAreReportedAndLeaveTheEarlierFileWhole) {
  // A folder that cannot be made: its parent is a file.
  FileHelper::SaveFile("x", temp.File("blocker"));
  EXPECT_FALSE(FileHelper::SaveFileBinary(std::vector<std::uint8_t>{1}, temp.File("blocker/inner/file")));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot create the folder"), 1);

  // A disk that fills up midway through the write.
  const std::string path = temp.File("save.data");
  FileHelper::SaveFile("the good save", path);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
  // it lets the write fail with an error that the helper can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // Only the soft limit is lowered, because a process without privileges could not raise the hard
  // limit again. The save of 65536 bytes then fails after at most 1024.
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = FileHelper::SaveFileBinary(std::vector<std::uint8_t>(64 * 1024, 7), path);
  // The limit goes back before the handler, so no write in between can kill the process. The
  // expectations come after both, since the limit covers every file the process writes.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot save"), 1);
  EXPECT_EQ(Read(path), "the good save");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    left.push_back(entry.path().filename().string());
  }
  // A directory iterator promises no order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"blocker", "save.data"}));  // no temporary file left behind
}

// Downloads from a real server on 127.0.0.1: the callback comes on the main
// thread in a later frame, and a failure leaves the earlier file in place.
TEST_F(AppHelpers, DownloadsCallBackWithTheResult) {
  platform_testing::CloudConfigServer server;
  ASSERT_TRUE(server.running());
  server.Serve("moor \xff text");
  engine::ScriptComponent& host = Host();

  // Here called is kept apart from ok, so a download that failed can be told from one that has not
  // answered. The callbacks write to these by reference, so the test ticks until they have run.
  struct Outcome {
    bool called = false;
    bool ok = false;
    std::string text;
  };
  Outcome text, saved, failed, refused;
  host.StartSequence(DownloadHelper::IEDownLoadText(server.Url("/config"), [&](bool ok, std::string body) {
    text = {true, ok, std::move(body)};
  }));
  EXPECT_FALSE(text.called);
  ASSERT_TRUE(platform_testing::TickUntil(rt, [&] { return text.called; }));
  EXPECT_TRUE(text.ok);
  EXPECT_EQ(text.text, "moor  text");  // bytes that are not UTF-8 dropped
  EXPECT_EQ(DownloadHelper::GetDownloadProgress(), 1.0f);

  const std::string path = temp.File("downloaded.bin");
  host.StartSequence(DownloadHelper::IEDownloadAndSave(server.Url("/config"), path, [&](bool ok) {
    saved = {true, ok, {}};
  }));
  ASSERT_TRUE(platform_testing::TickUntil(rt, [&] { return saved.called; }));
  EXPECT_TRUE(saved.ok);
  // The saved file keeps the \xff byte that the text download dropped: the body is filtered for
  // text, not for files.
  EXPECT_EQ(Read(path), "moor \xff text");

  host.StartSequence(DownloadHelper::IEDownloadAndSave(server.Url("/error"), path, [&](bool ok) {
    failed = {true, ok, {}};
  }));
  host.StartSequence(DownloadHelper::IEDownLoadText("file:///etc/passwd", [&](bool ok, std::string body) {
    refused = {true, ok, std::move(body)};
  }));
  // Both downloads run side by side and may end in either order, so the wait is for both.
  ASSERT_TRUE(platform_testing::TickUntil(rt, [&] { return failed.called && refused.called; }));
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(Read(path), "moor \xff text");
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.text.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "download of 'http://127.0.0.1:"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "HTTP 500"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "'file:///etc/passwd' failed: the URL is not a plain http(s) URL"), 1);
}

// Clips and textures are decoded from what the server sends; a body that is
// missing, refused, not decodable or too big is a failure with one warning.
TEST_F(AppHelpers, ClipAndTextureDownloadsDecodeTheBody) {
  platform_testing::CloudConfigServer server;
  ASSERT_TRUE(server.running());
  engine::ScriptComponent& host = Host();
  struct Outcome {
    bool called = false;
    bool ok = false;
    engine::ClipPtr clip;
    std::optional<engine::Texture> texture;
  };
  // Starts one download and ticks until its callback has filled the local outcome, so that the
  // caller can use the result at once.
  const auto clipOf = [&](const std::string& path) {
    Outcome out;
    host.StartSequence(DownloadHelper::IEDownLoadAudioClip(server.Url(path), [&out](bool ok, engine::ClipPtr clip) {
      out.called = true;
      out.ok = ok;
      out.clip = std::move(clip);
    }));
    EXPECT_TRUE(platform_testing::TickUntil(rt, [&out] { return out.called; }));
    return out;
  };
  const auto textureOf = [&](const std::string& path) {
    Outcome out;
    host.StartSequence(
        DownloadHelper::IEDownLoadTexture(server.Url(path), [&out](bool ok, std::optional<engine::Texture> texture) {
          out.called = true;
          out.ok = ok;
          out.texture = std::move(texture);
        }));
    EXPECT_TRUE(platform_testing::TickUntil(rt, [&out] { return out.called; }));
    return out;
  };

  server.Serve(platform_testing::WavFile(11025, 1, 16, {0, 16384, -16384}));
  Outcome clip = clipOf("/config?v=1");
  ASSERT_TRUE(clip.ok);
  ASSERT_TRUE(clip.clip);
  EXPECT_EQ(clip.clip->sampleRate(), 11025);
  EXPECT_EQ(clip.clip->frameCount(), 3u);
  EXPECT_EQ(clip.clip->name(), server.Url("/config"));  // named without the query

  // The sides differ and so do the four channel values, so swapped dimensions or channels would
  // break the equality below.
  const engine::Texture picture = platform_testing::Filled(5, 3, {9, 99, 199, 255});
  server.Serve(platform_testing::ImageFile(picture));
  Outcome texture = textureOf("/config");
  ASSERT_TRUE(texture.ok);
  ASSERT_TRUE(texture.texture);
  EXPECT_EQ(*texture.texture, picture);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);

  // Each failure: false, nothing handed over, one warning saying why.
  server.Serve("garbage, not a sound or a picture");
  // The braces evaluate from left to right and each call waits for its answer, so the four
  // downloads run one after another.
  for (const Outcome& failed : {clipOf("/missing"), textureOf("/missing"), clipOf("/config"), textureOf("/config")}) {
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.clip);
    EXPECT_FALSE(failed.texture);
  }
  server.Serve(std::string(16 * 1024 * 1024 + 1, 'x'));
  EXPECT_FALSE(textureOf("/config").ok);
  // The four failures in the loop and the oversized body make five: two with HTTP 404, one bad
  // sound, one bad picture, and one body a single byte over 16 MiB.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "DownloadHelper: download of"), 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "HTTP 404"), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not a playable WAV file: no RIFF/WAVE header"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not a usable image: neither a PNG nor a JPEG"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "larger than 16 MiB"), 1);
}

TEST_F(AppHelpers, FrameRateMeterShowsFrameTimeRateAndAverage) {
  rt.device().screenWidth = 1080;
  rt.device().screenHeight = 1920;
  auto& meter = rt.CreateObject("Fps").AddComponent<FpsHelper>();
  EXPECT_EQ(FpsHelper::Instance, &meter);
  // On this screen the meter takes half of the width, 540 of 1080, and a fortieth of the height,
  // 48 of 1920. The halved screen at the end gives 270 and 24 by the same shares.
  EXPECT_EQ(meter.rectButton(), (engine::Rect{0, 0, 540, 48}));
  EXPECT_EQ(meter.styleButton().fontSize, 48);
  const engine::Text* text = meter.sceneObject().GetComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->fontSize(), 48);
  EXPECT_EQ(text->alignment(), engine::TextAlignment::MiddleLeft);
  const auto& button = *engine::RectTransform::Of(text->sceneObject()).transform().parent();
  EXPECT_EQ(engine::RectTransform::Of(button.sceneObject()).sizeDelta(), (engine::Vec2{540, 48}));

  // The smoothed frame time settles; a reset starts the average afresh.
  for (int i = 0; i < 200; ++i) rt.Tick(1.0 / 30.0);
  meter.ResetAvgFps();
  for (int i = 0; i < 10; ++i) rt.Tick(1.0 / 30.0);
  // A frame of 1/30 s is 33.3 ms, padded to five characters, and the rates are padded with zeros
  // to three digits before the point.
  EXPECT_EQ(meter.label(), " 33.3ms 030fps 030.0Avg");
  EXPECT_EQ(text->text(), meter.label());
  EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 1}));

  for (int i = 0; i < 200; ++i) rt.Tick(1.0 / 60.0);
  // Without this reset the average would still hold the frames at 30 per second, and one more tick
  // could not bring it to 60.0.
  meter.ResetAvgFps();
  rt.Tick(1.0 / 60.0);
  EXPECT_EQ(meter.label(), " 16.7ms 060fps 060.0Avg");
  EXPECT_EQ(text->color(), (engine::Color{0, 1, 0, 1}));

  // A resized screen resizes the meter.
  rt.device().screenWidth = 540;
  rt.device().screenHeight = 960;
  rt.Tick(1.0 / 60.0);
  EXPECT_EQ(meter.rectButton(), (engine::Rect{0, 0, 270, 24}));
}

struct SafeAreaTest : AppHelpers {
  SafeAreaTest() {
    rt.device().screenWidth = 1080;
    rt.device().screenHeight = 1920;
    rt.device().safeArea = {0, 0, 1080, 1920};
    canvas = &rt.CreateObject("Canvas").AddComponent<engine::Canvas>();
  }
  SafeArea& Fitted(bool scrolling = false) {
    // The scope holds back the component's start until it closes, so isScrollingContent is set
    // before the area is first applied.
    engine::ConstructionScope scope(rt);
    engine::SceneObject& o = rt.CreateObject("Panel", &canvas->sceneObject());
    engine::RectTransform::Of(o).SetSizeDelta({300, 300});
    auto& area = o.AddComponent<SafeArea>();
    area.isScrollingContent = scrolling;
    return area;
  }
  engine::RectTransform& Rect(SafeArea& area) { return engine::RectTransform::Of(area.sceneObject()); }
  engine::Canvas* canvas = nullptr;
};

TEST_F(SafeAreaTest, PhoneWithANotchKeepsThePanelBelowIt) {
  rt.device().mobilePlatform = true;
  // The rectangle is measured from the bottom: it starts at 60 and is 1740 high, so it ends at
  // 1800 and leaves 120 above. The anchors become 60/1920 and 1800/1920.
  rt.device().safeArea = {0, 60, 1080, 1920 - 60 - 120};  // a home bar below, a notch above
  SafeArea& area = Fitted();
  engine::RectTransform& r = Rect(area);
  EXPECT_FLOAT_EQ(r.anchorMin().y, 60.0f / 1920.0f);
  EXPECT_FLOAT_EQ(r.anchorMax().y, 1800.0f / 1920.0f);
  EXPECT_LT(r.anchorMax().y, 1.0f);
  EXPECT_EQ(r.anchorMin().x, 0.0f);
  EXPECT_EQ(r.anchorMax().x, 1.0f);
  // The 300 by 300 size is cleared, because any size left over would be added to the stretch
  // between the anchors.
  EXPECT_EQ(r.sizeDelta(), (engine::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(SafeArea::GetTopDistance(area), 120.0f);
  EXPECT_FLOAT_EQ(SafeArea::GetBottomDistance(area), 60.0f);

  // The screen turns into a wider one: the fitter follows in the next frame.
  rt.device().safeArea = {100, 0, 880, 1920};
  rt.Tick(1.0 / 60.0);
  EXPECT_FLOAT_EQ(r.anchorMin().x, 100.0f / 1080.0f);
  EXPECT_FLOAT_EQ(r.anchorMax().y, 1.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "SafeArea: Panel fits"), 2);
  rt.Tick(1.0 / 60.0);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "SafeArea: Panel fits"), 2);  // unchanged: not applied again
}

TEST_F(SafeAreaTest, DesktopCoversTheWholeScreenAndBadAreasFallBackToIt) {
  rt.device().safeArea = {0, 0, 1080, 1800};  // not a phone: ignored
  SafeArea& desktop = Fitted();
  EXPECT_EQ(Rect(desktop).anchorMin(), (engine::Vec2{0, 0}));
  EXPECT_EQ(Rect(desktop).anchorMax(), (engine::Vec2{1, 1}));
  EXPECT_EQ(SafeArea::GetTopDistance(desktop), 0.0f);
  // The editor's area leaves a twentieth of the height free at either end: 96 below, and 1920 - 96
  // - 1728 = 96 above.
  EXPECT_EQ(SafeArea::GetSafeAreaEditor(), (engine::Rect{0, 96, 1080, 1728}));

  rt.device().mobilePlatform = true;
  rt.device().safeArea = {0, 0, 1080, 2400};  // taller than the screen
  rt.Tick(1.0 / 60.0);
  EXPECT_EQ(Rect(desktop).anchorMax(), (engine::Vec2{1, 1}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "does not fit the 1080 x 1920 screen"), 1);
}

TEST_F(SafeAreaTest, ScrollingContentMovesItsChildrenDownOnce) {
  rt.device().mobilePlatform = true;
  rt.device().safeArea = {0, 0, 1080, 1800};
  SafeArea* area = nullptr;
  engine::RectTransform* child = nullptr;
  {
    // This outer scope must also cover the row's creation, because the children are shifted when
    // the component starts and a row added later would miss it.
    engine::ConstructionScope scope(rt);
    area = &Fitted(true);
    child = &engine::RectTransform::Of(rt.CreateObject("Row", &area->sceneObject()));
    child->SetAnchoredPosition({10, -50});
  }
  // The area ends 120 below the top of the screen, so the row moves from -50 to -170 and its x
  // stays.
  EXPECT_EQ(child->anchoredPosition(), (engine::Vec2{10, -170}));
  EXPECT_EQ(Rect(*area).sizeDelta(), (engine::Vec2{300, 300}));  // its own rectangle is left alone
  // The gap at the top grows to 220, yet the row keeps its place: the shift is not repeated or
  // corrected when the area changes.
  rt.device().safeArea = {0, 0, 1080, 1700};
  rt.Tick(1.0 / 60.0);
  EXPECT_EQ(child->anchoredPosition(), (engine::Vec2{10, -170}));
}

TEST_F(AppHelpers, DelayedActionRunsInGameTimeAndDiesWithItsComponent) {
  engine::ScriptComponent& host = Host();
  engine::ScriptComponent& doomed = Host();
  int ran = 0, lost = 0;
  ComponentExtension::ActionWaitForSeconds(host, 0.5f, [&] { ++ran; });
  ComponentExtension::ActionWaitForSeconds(doomed, 0.5f, [&] { ++lost; });
  rt.Destroy(doomed);
  // At time scale 0 a full second of ticks adds no game time, so the half second has not begun to
  // run down.
  rt.clock().SetTimeScale(0.0f);
  for (int i = 0; i < 60; ++i) rt.Tick(1.0 / 60.0);
  EXPECT_EQ(ran, 0);  // paused
  rt.clock().SetTimeScale(1.0f);
  // 29 frames are about 0.483 s, just short of the delay, and three more reach 0.533 s. The spare
  // frames keep rounding in the summed frame times from deciding the result.
  for (int i = 0; i < 29; ++i) rt.Tick(1.0 / 60.0);
  EXPECT_EQ(ran, 0);
  for (int i = 0; i < 3; ++i) rt.Tick(1.0 / 60.0);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(lost, 0);
}

}  // namespace
