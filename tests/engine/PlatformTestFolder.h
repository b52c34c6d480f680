/*
 * Gives a test its own directory under the system's temporary folder, with helpers to write and
 * read files in it by relative name. The directory lives exactly as long as the object.
 */
#pragma once
// A fresh, empty folder for one test, removed afterwards.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace platform_test {

class TestFolder {
 public:
  // Must be created while a test is running, since the path is built from that test's name. The
  // process id keeps parallel runs apart.
  explicit TestFolder(const std::string& tag = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name() + tag;
    // Parameterised tests have slashes in their names, which would otherwise create nested
    // folders.
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / ("tanks-test-" + std::to_string(::getpid()) + "-" + name);
    // Clears what an interrupted run may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() { std::filesystem::remove_all(path_); }
  std::string str() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

}  // namespace platform_test
