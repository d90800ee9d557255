#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/scene/system.h"
#include "services/http/http.h"

namespace services::inline http {

/// Requests go out one after another on a thread of their own; each frame hands over the answers that have come.
class CurlHttp : public Http, public System {
public:
    CurlHttp();
    ~CurlHttp() override;

    void Get(HttpRequest request, std::function<void(HttpAnswer)> done) override;
    void OnInput() override;

private:
    struct Pending {
        HttpRequest request;
        std::function<void(HttpAnswer)> done;
        HttpAnswer answer;
    };

    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Pending> waiting;
    std::deque<Pending> answered;
    /// Also read by a request under way, which it cuts short.
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}
