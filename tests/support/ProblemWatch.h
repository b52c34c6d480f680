#pragma once
// Engine problems fail tests. Every test program's main installs a problem
// handler that fails the running test with the problem's text; a test that
// provokes one on purpose says so:
//
//   {
//     test_support::ExpectProblem expected("no scene named \"Nowhere\"");
//     engine::SceneManager::LoadScene("Nowhere");
//   }  // fails the test if no such problem came
//
// Problems are matched by a part of their text; any number of matching
// problems may come while the expectation lives, but at least one must.

#include <source_location>
#include <string>
#include <vector>

#include "engine/base/EngineReport.h"

namespace test_support {

// Installs the handler that fails the running test on an unexpected engine
// problem (the tests' main calls it; it is installed again before every test).
void InstallProblemWatch();

// While it lives, engine problems containing `text` are expected: they do not
// fail the test. When it goes, the test fails unless at least one came.
class ExpectProblem {
 public:
  explicit ExpectProblem(std::string text, std::source_location where = std::source_location::current());
  ~ExpectProblem();
  ExpectProblem(const ExpectProblem&) = delete;
  ExpectProblem& operator=(const ExpectProblem&) = delete;

  // How many matching problems have come so far.
  int Count() const { return expected_.Count(); }

 private:
  engine::ExpectedProblem expected_;
  std::source_location where_;
};

// For tests of what the engine itself does with a problem (the host's count,
// a scripted run's failure): while it lives, unexpected problems are
// collected here instead of failing the test. Other handlers installed in
// the meantime (a Host's) still see them first.
class CollectProblems {
 public:
  CollectProblems();
  ~CollectProblems();
  CollectProblems(const CollectProblems&) = delete;
  CollectProblems& operator=(const CollectProblems&) = delete;

  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
  engine::ProblemHandler previous_;
};

}  // namespace test_support
