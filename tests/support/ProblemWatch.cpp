/*
 * Turns engine problems into gtest failures by way of the engine's single problem handler.
 * InstallProblemWatch sets a handler that fails the running test, and a listener sets it again as
 * each test starts. ExpectProblem and CollectProblems change that treatment for as long as they
 * live.
 */
#include "tests/support/ProblemWatch.h"

#include <gtest/gtest.h>

#include <utility>

namespace test_support {
namespace {

void FailOnProblem(const std::string& problem) {
  ADD_FAILURE() << "unexpected engine problem: " << problem
                << "\n(a test that provokes it on purpose declares it with test_support::ExpectProblem)";
}

// Puts the watch back before every test, so that a handler one test left
// behind cannot hide the next test's problems.
class ProblemWatchListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { engine::SetProblemHandler(FailOnProblem); }
};

}  // namespace

void InstallProblemWatch() {
  engine::SetProblemHandler(FailOnProblem);
  // Repeated calls set the handler again but add the listener only once.
  static bool listening = false;
  if (listening) return;
  listening = true;
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProblemWatchListener);  // gtest owns it
}

ExpectProblem::ExpectProblem(std::string text, std::source_location where)
    : expected_(std::move(text)), where_(where) {}

ExpectProblem::~ExpectProblem() {
  // The failure is reported at the place where the expectation was declared, not here.
  if (expected_.Count() == 0)
    ADD_FAILURE_AT(where_.file_name(), static_cast<int>(where_.line()))
        << "expected an engine problem containing \"" << expected_.Text() << "\"; none came";
}

// The handler keeps a pointer to this object, so it must be replaced before the object goes;
// problems_ is declared before previous_ and is therefore ready when the handler goes in.
CollectProblems::CollectProblems()
    : previous_(engine::SetProblemHandler([this](const std::string& problem) { problems_.push_back(problem); })) {}

// Nested collectors must end in reverse order, or an outdated handler is put back.
CollectProblems::~CollectProblems() { engine::SetProblemHandler(std::move(previous_)); }

}  // namespace test_support
