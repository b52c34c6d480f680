/*
 * Logs each reported problem, then offers it to the expectations in scope and, if none matches, to
 * the one installed handler. Expectations add themselves to a shared list when built and leave it
 * when destroyed, which is why they cannot be copied.
 */
#include "engine/base/EngineReport.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

ProblemHandler& Handler() {
  static ProblemHandler handler;
  return handler;
}

// The expectations in scope, outermost first.
std::vector<ExpectedProblem*>& Expected() {
  static std::vector<ExpectedProblem*> expected;
  return expected;
}

}  // namespace

void ReportProblem(const std::string& problem) {
  Log::Write("engine: " + problem);
  const std::vector<ExpectedProblem*>& expected = Expected();
  for (auto it = expected.rbegin(); it != expected.rend(); ++it) {
    if (problem.find((*it)->text_) != std::string::npos) {
      ++(*it)->count_;
      // Stopping at the first match keeps an outer expectation from counting the same problem.
      return;
    }
  }
  // A copy: the handler may install another one while it runs.
  const ProblemHandler handler = Handler();
  if (handler) handler(problem);
}

ProblemHandler SetProblemHandler(ProblemHandler handler) { return std::exchange(Handler(), std::move(handler)); }

ExpectedProblem::ExpectedProblem(std::string text) : text_(std::move(text)) { Expected().push_back(this); }

ExpectedProblem::~ExpectedProblem() {
  auto& expected = Expected();
  // Removal is by address, so the other expectations keep their order.
  expected.erase(std::remove(expected.begin(), expected.end(), this), expected.end());
}

}  // namespace engine
