#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace quill::test {

struct LocalHttpServer::Impl {
    httplib::Server server;
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {
    impl_->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Answer answer;
        bool known = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++hits_[request.path];
            auto it = answers_.find(request.path);
            known = it != answers_.end();
            if (known) answer = it->second;
        }
        if (!known) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        response.status = answer.status;
        if (answer.announced <= answer.body.size()) {
            response.set_content(answer.body, "application/octet-stream");
            return;
        }
        // Sends what it has, then gives up: the client sees a body shorter than announced.
        response.set_content_provider(answer.announced, "application/octet-stream",
                                      [body = answer.body](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset < body.size()) {
                                              sink.write(body.data() + offset, body.size() - offset);
                                              return true;
                                          }
                                          return false;
                                      });
    });
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a local HTTP server");
    // Bound before the thread starts: a request sent at once waits in the backlog.
    thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
}

LocalHttpServer::~LocalHttpServer() {
    impl_->server.stop();
    thread_.join();
}

void LocalHttpServer::Serve(const std::string& path, std::string body, int status) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = Answer{std::move(body), status, 0};
}

void LocalHttpServer::ServeTruncated(const std::string& path, std::string body, size_t announced) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = Answer{std::move(body), 200, announced};
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

int LocalHttpServer::TotalHits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int total = 0;
    for (const auto& [path, count] : hits_) total += count;
    return total;
}

namespace {
/// A TCP socket bound to an ephemeral port of 127.0.0.1; returns it and sets `port`.
int BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("cannot open a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot bind a socket");
    }
    port = ntohs(address.sin_port);
    return fd;
}
}  // namespace

SilentServer::SilentServer() {
    socket_ = BindLoopback(port_);
    ::listen(socket_, 16);
}

SilentServer::~SilentServer() {
    ::close(socket_);
}

std::string SilentServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string DownServerUrl(const std::string& path) {
    // Bound for the rest of the process and never listening: a connection is refused, and no
    // other test process running beside this one can start a server on the port (as it could on
    // a port let go, which would answer for the server that is meant to be down).
    static const int port = [] {
        int bound = 0;
        (void)BindLoopback(bound);
        return bound;
    }();
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace quill::test
