#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A small HTTPS server on 127.0.0.1 with a certificate of its own, made afresh for each test. It answers each
/// request on a thread of its own, by the path asked for.
class HttpsServer {
public:
    struct Reply {
        std::string body;
        /// Before it answers.
        float delaySeconds = 0;
        int status = 200;
    };

    /// `folder` receives the certificate, for a client to trust.
    HttpsServer(const std::filesystem::path& folder, std::function<Reply(const std::string& path)> reply);
    ~HttpsServer();

    std::string Url(const std::string& path) const;
    const std::filesystem::path& Certificate() const { return certificate; }

private:
    void Serve();
    void Answer(int connection);

    std::function<Reply(const std::string&)> reply;
    std::filesystem::path certificate;
    void* context = nullptr;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::thread thread;
    std::vector<std::thread> answering;
};

}
