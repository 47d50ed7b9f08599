#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/console.h"
#include "describe/capture_description.h"
#include "load/capture_file.h"
#include "load/file_access.h"
#include "loader_fixture.h"
#include "shell/save_file.h"

namespace {

using namespace kovpc;
using kovtest::LoaderTest;

class Save : public LoaderTest {
 protected:
  using LoaderTest::LoaderTest;

  // The analysed text of an open file with one record.
  void set_text(const std::string& text) {
    session.loaded.analysis.text.bytes.assign(text.begin(), text.end());
    session.loaded.analysis.index.positions = {0};
    session.loaded.open = true;
  }
  void save(const std::string& name) {
    session.save_name = name;
    save_analysed_text(session);
  }
  std::string saved(const char* name) {
    const auto& bytes = files.files[name];
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(Save, DropsMarksAndEndsEveryLineWithCrLf) {
  const std::string text = std::string("\x1b\x00\x00", 3) + "headline\r\nAT\r\r\n" +
                           std::string("\x1b\x01\x00", 3) + "bare\nlone\rend\r\n";
  set_text(text);
  save("out.txt");
  EXPECT_EQ(saved("out.txt"), "headline\r\nAT\r\r\nbare\r\nlone\rend\r\n");
  // The count is the bytes in the file.
  EXPECT_EQ(status_row(), "31 bytes analysed file saved.");
  EXPECT_EQ(session.loaded.analysis.text.size(), text.size());  // the text stays for another save
}

TEST_F(Save, MessageReplacesALongerOne) {
  load_description("record at 0 1 \"ab\"\nrecord at 0 1 \"cd\"\ntail 12\n");
  ASSERT_NE(status_row(), "");
  save("out.txt");
  EXPECT_EQ(status_row(), std::to_string(saved("out.txt").size()) + " bytes analysed file saved.");
}

TEST_F(Save, LargeCountsArePositive) {
  set_text(std::string(40000, 'x'));
  save("big.txt");
  EXPECT_EQ(status_row(), "40000 bytes analysed file saved.");
  EXPECT_EQ(saved("big.txt").size(), 40000u);
}

// With nothing to save the target stays as it was, and the reason is F1's.
TEST_F(Save, NoTextIsRefusedAndTheTargetKept) {
  files.files["old.txt"] = {'o', 'l', 'd'};
  save("old.txt");
  EXPECT_EQ(saved("old.txt"), "old");
  EXPECT_EQ(status_row(), " No file is currently openning.");
  load_description("record 6 0 1 01\n");  // a file whose text is empty
  save("old.txt");
  EXPECT_EQ(saved("old.txt"), "old");
  EXPECT_EQ(status_row(), " no data available");
}

// A failed save names the file and the reason, and keeps the name for the
// next Save dialog.
TEST_F(Save, FailedWriteKeepsTheOldFile) {
  files.files["keep.txt"] = {'o', 'l', 'd'};
  set_text("new\r\n");
  files.fail_write = FileResult::io_failed;
  save("keep.txt");
  EXPECT_EQ(saved("keep.txt"), "old");
  EXPECT_EQ(status_row(), "File Save Error: keep.txt: Input/output error");
  EXPECT_EQ(session.save_name, "keep.txt");
}

// The real files, in a directory of the test's own.
class RealSave : public Save {
 protected:
  RealSave() : Save(&kovpc::real_files()) {}

  std::filesystem::path dir;
  void SetUp() override {
    Save::SetUp();
    std::string templ = (std::filesystem::temp_directory_path() / "kovsave.XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir = templ;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::size_t entries() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                  std::filesystem::directory_iterator()));
  }
};

TEST_F(RealSave, SavingTwiceReplacesAndKeepsThePermissions) {
  const auto target = dir / "text.txt";
  set_text("a longer first text\r\n");
  save(target.string());
  ::chmod(target.c_str(), 0640);
  set_text("second\r\n");
  save(target.string());
  EXPECT_EQ(read(target), "second\r\n");
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(RealSave, UnopenableTargetIsReported) {
  set_text("text\r\n");
  const std::string target = (dir / "no" / "such" / "dir.txt").string();
  save(target);
  EXPECT_EQ(status_row(),
            kovpc::file_message("File Save Error: ", target, "No such file or directory"));
  EXPECT_EQ(entries(), 0u);
}

// A target that could not be opened for writing is not replaced behind its
// back by the renamed temporary file.
TEST_F(RealSave, DirectoryTargetIsNotReplaced) {
  set_text("text\r\n");
  const auto folder = dir / "folder";
  std::filesystem::create_directory(folder);
  save(folder.string());
  EXPECT_EQ(status_row(),
            kovpc::file_message("File Save Error: ", folder.string(), "Is a directory"));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(RealSave, ReadOnlyTargetIsNotReplaced) {
  set_text("text\r\n");
  const auto locked = dir / "locked.txt";
  std::ofstream(locked) << "old";
  ::chmod(locked.c_str(), 0444);
  if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind this user";
  save(locked.string());
  EXPECT_EQ(status_row(),
            kovpc::file_message("File Save Error: ", locked.string(), "Permission denied"));
  EXPECT_EQ(read(locked), "old");
  EXPECT_EQ(entries(), 1u);
}

// Save asks before it replaces a file, and refuses the loaded capture's own
// file whatever name leads to it: the file read (device and inode), and the
// file now under the capture's name.
TEST_F(RealSave, WhatStandsUnderTheNameDecidesTheStep) {
  const auto capture = kovpc::describe::build_capture("record at 0 1 \"ATZ\\r\"\n");
  ASSERT_TRUE(capture.ok());
  const auto write_file = [](const std::filesystem::path& path,
                             const std::vector<std::uint8_t>& b) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  };
  write_file(dir / "c.kov", capture.file);
  EXPECT_EQ(save_step(session, dir / "c.kov"), SaveStep::ask_to_replace);  // nothing loaded yet
  load(dir / "c.kov");
  ASSERT_EQ(session.loaded.analysis.index.size(), 1);
  std::filesystem::create_symlink(dir / "c.kov", dir / "link.kov");
  std::filesystem::create_hard_link(dir / "c.kov", dir / "hard.kov");
  std::filesystem::create_symlink(dir / "nowhere", dir / "dangling.txt");
  std::filesystem::create_directory(dir / "folder");
  std::ofstream(dir / "other.txt") << "other";
  const struct {
    std::filesystem::path name;
    SaveStep step;
  } before_the_move[] = {
      {dir / "c.kov", SaveStep::refuse_capture},
      {dir / "." / "c.kov", SaveStep::refuse_capture},
      {dir / "link.kov", SaveStep::refuse_capture},
      {dir / "hard.kov", SaveStep::refuse_capture},
      {dir / "other.txt", SaveStep::ask_to_replace},
      {dir / "dangling.txt", SaveStep::ask_to_replace},  // the link would be replaced
      {dir / "folder", SaveStep::write},                 // the save says it cannot
      {dir / "new.txt", SaveStep::write},
  };
  for (const auto& c : before_the_move) {
    EXPECT_EQ(save_step(session, c.name), c.step) << c.name;
  }
  // The capture's file moved away and another put under its name: both are
  // the capture's.
  std::filesystem::rename(dir / "c.kov", dir / "moved.kov");
  std::filesystem::remove(dir / "hard.kov");
  write_file(dir / "c.kov", capture.file);
  EXPECT_EQ(save_step(session, dir / "moved.kov"), SaveStep::refuse_capture);
  EXPECT_EQ(save_step(session, dir / "c.kov"), SaveStep::refuse_capture);
  EXPECT_EQ(save_step(session, dir / "other.txt"), SaveStep::ask_to_replace);
}

TEST_F(RealSave, FullDiskLeavesTheOldFile) {
  const auto target = dir / "text.txt";
  std::ofstream(target) << "old";
  set_text(std::string(5000, 'x'));
  // A file size limit makes the write fail as a full disk would.
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  auto* const old_handler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  save(target.string());
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(status_row(),
            kovpc::file_message("File Save Error: ", target.string(), "File too large"));
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

}  // namespace
