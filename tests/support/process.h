// A child process with its input given and its output caught. It does not outlive its owner.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tests {

// Polls until the condition holds. The patience only keeps a failure from hanging.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds patience = std::chrono::seconds(30));

// The path of a shipped executable.
std::string executable(const std::string& name);

class Process {
 public:
  // The child sees only the given environment, so it cannot reach the user's display or speakers.
  Process(std::vector<std::string> command, const std::string& input,
          std::vector<std::string> environment);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t id() const { return id_; }
  std::string output() const;
  std::string errors() const;

  // Its exit status, or minus the signal that ended it; nothing while it runs.
  std::optional<int> status();

  // The same, after waiting for the end.
  std::optional<int> final_status();

 private:
  int output_;
  int errors_;
  pid_t id_;
  std::optional<int> status_;
};

}  // namespace tests
