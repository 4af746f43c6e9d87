// scripts/wine-prefix.sh, which makes the Wine prefixes of the Windows tests,
// against stand-ins for Wine's commands: a prefix is marked ready only when
// wineboot made it whole, one of ours that is not whole is made again, and a
// folder that is not ours is never removed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "fixture.h"

namespace {

namespace fs = std::filesystem;

// wineboot makes the system DLLs, or fails ("fail"), or leaves them out
// ("nodll"), as $WINEBOOT says; wine notes what it was asked.
const char *const kWineboot =
    "#!/bin/sh\n"
    "echo wineboot >>\"$CALLS\"\n"
    "mkdir -p \"$WINEPREFIX/drive_c/windows/system32\"\n"
    "[ \"$WINEBOOT\" = fail ] && exit 3\n"
    "[ \"$WINEBOOT\" = nodll ] || : >\"$WINEPREFIX/drive_c/windows/system32/kernel32.dll\"\n";
const char *const kWine = "#!/bin/sh\necho \"wine $*\" >>\"$CALLS\"\n";
const char *const kWineserver = "#!/bin/sh\n";

enum class Before { Nothing, Whole, ReadyWithoutDlls, HalfMade, Foreign, ForeignWhole };

void Make(const std::string &prefix, Before before) {
  if (before == Before::Nothing) return;
  fs::create_directories(prefix + "/drive_c/windows/system32");
  fixture::WriteFile(prefix + "/earlier.txt", "earlier");
  const bool dlls = before == Before::Whole || before == Before::ForeignWhole;
  if (dlls) fixture::WriteFile(prefix + "/drive_c/windows/system32/kernel32.dll", "");
  if (before == Before::Whole || before == Before::ReadyWithoutDlls)
    fixture::WriteFile(prefix + "/.vorlix-ready", "");
  if (before == Before::HalfMade) fixture::WriteFile(prefix + "/.vorlix-making", "");
}

TEST(WinePrefix, IsMarkedReadyOnlyWhenWholeAndMadeAgainWhenNot) {
  const struct {
    const char *name;
    Before before;
    const char *wineboot;
    const char *dpi;
    int status;
    bool ready;        // the prefix is there, marked ready
    bool madeAgain;    // wineboot ran
    const char *told;  // in standard error
  } cases[] = {
      {"from nothing", Before::Nothing, "", "", 0, true, true, "== making the Wine prefix"},
      {"at 144 DPI", Before::Nothing, "", "144", 0, true, true, ""},
      {"whole already", Before::Whole, "", "", 0, true, false, ""},
      {"marked ready without its DLLs", Before::ReadyWithoutDlls, "", "", 0, true, true, ""},
      {"left half made", Before::HalfMade, "", "", 0, true, true, ""},
      {"a wineboot that fails", Before::Nothing, "fail", "", 1, false, true, "wineboot failed in "},
      {"a wineboot without the DLLs", Before::Nothing, "nodll", "", 1, false, true,
       "wineboot left no kernel32.dll"},
      {"a folder not ours", Before::Foreign, "", "", 1, false, false,
       "holds files that are no Wine prefix of ours"},
      {"a whole prefix not ours", Before::ForeignWhole, "", "", 0, false, false, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    fixture::ScratchDir dir;
    fs::create_directories(dir.File("bin"));
    const std::pair<const char *, const char *> standIns[] = {
        {"wineboot", kWineboot}, {"wine", kWine}, {"wineserver", kWineserver}};
    for (const auto &[name, script] : standIns) {
      fixture::WriteFile(dir.File(std::string("bin/") + name), script);
      fs::permissions(dir.File(std::string("bin/") + name), fs::perms::owner_all);
    }
    const std::string prefix = dir.File(*c.dpi ? std::string("prefix-dpi") + c.dpi : "prefix");
    Make(prefix, c.before);
    const std::string command = "env -u WINEPREFIX PATH=" + dir.File("bin") +
                                ":$PATH VORLIX_WINEPREFIX=" + dir.File("prefix") +
                                " WINEBOOT=" + c.wineboot + " CALLS=" + dir.File("calls") +
                                " sh " VORLIX_SOURCE_DIR "/scripts/wine-prefix.sh " + c.dpi + " >" +
                                dir.File("out") + " 2>" + dir.File("err");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    const std::string errors = fixture::ReadFile(dir.File("err"));
    EXPECT_NE(errors.find(c.told), std::string::npos) << errors;
    EXPECT_EQ(fixture::ReadFile(dir.File("out")), c.status == 0 ? prefix + "\n" : "");
    EXPECT_EQ(fs::exists(prefix + "/.vorlix-ready"), c.ready);
    EXPECT_FALSE(fs::exists(prefix + "/.vorlix-making"));
    const std::string calls = fixture::ReadFile(dir.File("calls"));
    EXPECT_EQ(calls.find("wineboot") != std::string::npos, c.madeAgain) << calls;
    if (c.ready && c.madeAgain) {
      EXPECT_NE(calls.find("/v Managed /t REG_SZ /d N"), std::string::npos) << calls;
      EXPECT_EQ(calls.find("/v LogPixels /t REG_DWORD /d 144") != std::string::npos, *c.dpi != 0)
          << calls;
    }
    // What is not ours stays as it was; ours is made from nothing, and gone
    // when that fails.
    const bool ours = c.before != Before::Foreign && c.before != Before::ForeignWhole;
    const bool kept = c.before != Before::Nothing && !(ours && c.madeAgain);
    EXPECT_EQ(fs::exists(prefix + "/earlier.txt"), kept);
    EXPECT_EQ(fs::exists(prefix), c.status == 0 || !ours);
  }
}

}  // namespace
