// The packaged lpc21isp against the virtual T/T2 module's bootloader, started with the
// downloader's command line: it programs and verifies the image, or fails on the faults.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Process.h"
#include "sim/IspBootloader.h"
#include "sim/VirtualInstrument.h"
#include "support/IspImage.h"
#include "support/TempDir.h"

using sim::IspBootloader;

namespace {

constexpr int kToolTimeLimitMs = 30000;

// A module on the line and the tool run against it from a working folder with "t-t2.cod".
class LpcIspTool : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(platform::Process::FindProgram("lpc21isp").empty())
        << "lpc21isp is not installed (scripts/deps.sh installs it)";
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
  }
  void TearDown() override {
    instrument_.Stop();
    if (!oldDir_.empty()) std::filesystem::current_path(oldDir_);
  }

  // Runs the tool on the image; its exit status.
  int Program(const std::string& image, const sim::Faults& faults = {}) {
    sim::VirtualInstrument::Options options;
    options.firstModule = sim::kIspBootloader;
    options.faults = faults;
    EXPECT_TRUE(instrument_.Start(options)) << instrument_.Error();
    testsupport::TempDir::Write(folder_.File("t-t2.cod"), isptest::IntelHex(image));
    platform::Process tool;
    EXPECT_TRUE(tool.Start("lpc21isp -verify -wipe t-t2.cod " + instrument_.DevicePath() +
                           " 38400 12000\r"))
        << tool.LastError();
    EXPECT_TRUE(tool.WaitForExit(kToolTimeLimitMs)) << "the tool does not end";
    return tool.ExitStatus();
  }

  testsupport::TempDir folder_;
  std::filesystem::path oldDir_;
  sim::VirtualInstrument instrument_;
};

}  // namespace

TEST_F(LpcIspTool, ProgramsAndVerifiesTheImageAndStartsIt) {
  // Two sectors' worth and more: sector 1 in part, then sector 0, with blocks of 20 lines.
  const std::string image = isptest::Image(5000);
  EXPECT_EQ(Program(image), 0);

  const std::string flash = instrument_.Flash().Image(IspBootloader::kFlashPart);
  ASSERT_EQ(flash.size(), IspBootloader::kFlashSize);
  EXPECT_EQ(instrument_.Flash().Programmed(IspBootloader::kFlashPart), 1);
  // The image as it stands, but for the vector checksum word the tool puts at 0x14 so that the
  // eight vectors add up to 0.
  EXPECT_EQ(flash.substr(0, 0x14), image.substr(0, 0x14));
  EXPECT_EQ(flash.substr(0x18, image.size() - 0x18), image.substr(0x18));
  EXPECT_EQ(isptest::VectorSum(flash), 0u);
  EXPECT_NE(isptest::VectorSum(image), 0u);
  // Beyond the last block written the flash stays erased.
  const size_t written = 4096 + 1024;
  EXPECT_EQ(flash.substr(written), std::string(IspBootloader::kFlashSize - written, '\xFF'));
  EXPECT_NE(instrument_.Log().Received().find("G 0 A\r\n"), std::string::npos);
}

TEST_F(LpcIspTool, FailsWhenTheModuleRefusesTheChecksumOrFindsADifference) {
  struct Case {
    const char* fault;
    bool sim::Faults::*flag;
  } cases[] = {
      {"isp-bad-checksum", &sim::Faults::ispBadChecksum},
      {"isp-compare-error", &sim::Faults::ispCompareError},
  };
  for (const Case& c : cases) {
    sim::Faults faults;
    faults.*c.flag = true;
    EXPECT_NE(Program(isptest::Image(1000), faults), 0) << c.fault;
    // The tool gave up before it started the program: the session has not ended.
    EXPECT_EQ(instrument_.Log().Received().find("G 0 A"), std::string::npos) << c.fault;
    EXPECT_EQ(instrument_.Flash().Programmed(IspBootloader::kFlashPart), 0) << c.fault;
    instrument_.Stop();
  }
}
