#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace quill::test {

/// A real HTTP server on 127.0.0.1 (an ephemeral port), serving fixed answers by path from its own
/// thread, and counting the requests each path got. Answers can be changed while it runs.
class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// `path` answers `status` with `body`. Paths not set answer 404.
    void Serve(const std::string& path, std::string body, int status = 200);
    /// `path` announces `announced` bytes, sends `body` (shorter) and drops the connection.
    void ServeTruncated(const std::string& path, std::string body, size_t announced);
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path = "/") const;
    int Hits(const std::string& path) const;
    int TotalHits() const;

  private:
    struct Answer {
        std::string body;
        int status = 200;
        size_t announced = 0;  ///< More than the body's size for a truncated answer.
    };
    struct Impl;
    std::unique_ptr<Impl> impl_;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> hits_;
    std::thread thread_;
    int port_ = 0;
};

/// A socket that takes connections into its backlog and never says a word: a server that hangs.
class SilentServer {
  public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string Url(const std::string& path = "/") const;

  private:
    int socket_ = -1;
    int port_ = 0;
};

/// An address on 127.0.0.1 where nobody listens (a port kept bound, never listening, for the rest
/// of the process): a server that is down.
std::string DownServerUrl(const std::string& path = "/");

}  // namespace quill::test
