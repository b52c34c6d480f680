#pragma once

#include <functional>
#include <string>

namespace engine {

// Problems the engine recovered from: bad input from game code (a scene or a
// method name that was never registered, a Transform asked to be destroyed),
// an exception that escaped a hook, a routine, a delayed call or a UI
// handler, an empty handle dereferenced. Each is written to the debug log as
// "engine: <problem>" and then handed to the problem handler.
//
// Like an assert handler that a program may replace, the engine keeps one
// handler and the program decides what a broken promise does: the shipped
// game installs none and only logs; engine::Host counts them, so that a
// scripted run fails; the tests' support fails the running test unless the
// test expects the problem (ExpectedProblem below).
//
// Game code that logs on purpose ("SoundEffect: no clip 3") writes to Log;
// that is not a problem report. Everything here runs on the main thread.
using ProblemHandler = std::function<void(const std::string& problem)>;

// Logs the problem, then hands it to the handler unless an ExpectedProblem
// in scope matches it.
void ReportProblem(const std::string& problem);

// Installs `handler` (an empty one: problems are only logged) and returns
// the one it replaces, so that the caller can forward to it and put it back.
ProblemHandler SetProblemHandler(ProblemHandler handler);

// While it lives, problems whose text contains `text` are expected: they are
// logged but do not reach the handler. Scopes nest; the innermost one that
// matches counts the problem. Keep it on the stack.
class ExpectedProblem {
 public:
  explicit ExpectedProblem(std::string text);
  ~ExpectedProblem();
  ExpectedProblem(const ExpectedProblem&) = delete;
  ExpectedProblem& operator=(const ExpectedProblem&) = delete;

  // The text the problems are matched against.
  const std::string& Text() const { return text_; }
  // How many problems it has taken so far.
  int Count() const { return count_; }

 private:
  friend void ReportProblem(const std::string& problem);
  std::string text_;
  int count_ = 0;
};

}  // namespace engine
