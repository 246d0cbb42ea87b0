#pragma once
// What every test of the real window starts from: a virtual display of its
// own, a connection to it, and a folder for the test's files that also holds
// the player's own folders of every game the test starts. Without Xvfb the
// test is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "game_process.h"
#include "temp_dir.h"
#include "x_client.h"
#include "xvfb_server.h"

namespace window {

template <typename Base = ::testing::Test>
class TestDisplay : public Base {
 protected:
  void SetUp() override {
    std::string why;
    if (auto started = XvfbServer::Start(why)) server_.emplace(std::move(*started));
    if (!server_) GTEST_SKIP() << "no virtual display: " << why;
    if (auto connected = XClient::Open(server_->Display())) x_.emplace(std::move(*connected));
    ASSERT_TRUE(x_) << "cannot connect to " << server_->Display();
  }

  const std::string& Display() const { return server_->Display(); }
  XClient& X() { return *x_; }
  const std::filesystem::path& Dir() const { return dir_.Path(); }
  const PlayerFolders& Folders() const { return folders_; }

  // The environment of a game started here, with more of its own after it.
  GameProcess::Environment Environment(const GameProcess::Environment& more = {}) const {
    GameProcess::Environment environment = GameEnvironment(folders_);
    environment.insert(environment.end(), more.begin(), more.end());
    return environment;
  }
  // The same with no sound driver SDL knows: the click and the voice find no device.
  GameProcess::Environment NoSoundEnvironment() const {
    return Environment({{"SDL_AUDIODRIVER", "none-here"}});
  }

 private:
  gloamtest::TempDir dir_;
  PlayerFolders folders_{dir_.Path()};
  std::optional<XvfbServer> server_;
  std::optional<XClient> x_;
};

}  // namespace window
