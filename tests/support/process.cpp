/*
 * Runs a program in a forked child whose standard streams are files in memory, and reports what it
 * wrote and how it ended. Parent and child share these files, so output can be read while the
 * child still runs. Reads give their own offsets and so leave the child's write position alone.
 * waitpid collects the end once, and status_ keeps it for later calls and for the destructor.
 */
#include "tests/support/process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace tests {
namespace {

int file_in_memory(const std::string& contents = "") {
  const int file = memfd_create("stream", MFD_CLOEXEC);
  // Writing at offset 0 leaves the file position at the start, where the child begins to read. A
  // descriptor of -1 from memfd_create fails here too.
  if (pwrite(file, contents.data(), contents.size(), 0) < 0) {
    throw std::runtime_error("No file could be made for a child process.");
  }
  return file;
}

std::string contents_of(int file) {
  std::string text;
  std::array<char, 4096> block{};
  while (true) {
    const ssize_t size = pread(file, block.data(), block.size(), std::ssize(text));
    if (size <= 0) return text;
    text.append(block.data(), size);
  }
}

// The extra last element stays null, as exec requires. The pointers lead into strings, which must
// outlive them.
std::vector<char*> c_strings(std::vector<std::string>& strings) {
  std::vector<char*> pointers(strings.size() + 1);
  for (std::size_t i = 0; i < strings.size(); ++i) pointers[i] = strings[i].data();
  return pointers;
}

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return true;
}

std::string executable(const std::string& name) { return PROGRAM_DIRECTORY "/" + name; }

Process::Process(std::vector<std::string> command, const std::string& input,
                 std::vector<std::string> environment)
    : output_(file_in_memory()), errors_(file_in_memory()), id_(fork()) {
  if (id_ < 0) throw std::runtime_error("No process could be started.");
  if (id_ > 0) return;
  // Without an address, SDL's D-Bus library would try to launch a bus, and leak if that fails.
  environment.emplace_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent");
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  std::signal(SIGINT, SIG_DFL);  // a shell's background job inherits it ignored
  dup2(file_in_memory(input), STDIN_FILENO);
  dup2(output_, STDOUT_FILENO);
  dup2(errors_, STDERR_FILENO);
  execvpe(command[0].c_str(), c_strings(command).data(), c_strings(environment).data());
  // Reached only if exec failed. _exit skips the exit handlers and stream buffers copied from the
  // parent.
  _exit(127);
}

Process::~Process() {
  if (!status()) {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }
  close(output_);
  close(errors_);
}

std::string Process::output() const { return contents_of(output_); }

std::string Process::errors() const { return contents_of(errors_); }

std::optional<int> Process::status() {
  int report = 0;
  // WNOHANG makes waitpid return 0 while the child runs. An exit code of 3 gives 3, and an end by
  // SIGTERM gives -15.
  if (!status_ && waitpid(id_, &report, WNOHANG) == id_) {
    status_ = WIFEXITED(report) ? WEXITSTATUS(report) : -WTERMSIG(report);
  }
  return status_;
}

std::optional<int> Process::final_status() {
  // After 30 seconds without an end this gives up, and the result is empty.
  eventually([this] { return status().has_value(); });
  return status();
}

}  // namespace tests
