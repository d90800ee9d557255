/*
 * Fetches https answers on one worker thread and hands them back on the thread that calls OnInput.
 * Get adds to waiting; Work takes requests from its front, runs Fetch with the mutex released, and
 * moves them to answered, which OnInput empties. The mutex guards both queues, while stopping is
 * atomic because a transfer under way reads it without the lock.
 */
#include "services/http/curl_http.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace services::inline http {
namespace {

struct Received {
    std::string body;
    size_t limit = 0;
    bool tooLong = false;
};

size_t Receive(char* data, size_t size, size_t count, void* context) {
    auto& received = *static_cast<Received*>(context);
    const size_t bytes = size * count;
    // Checked before the append, so the body never outgrows its limit: with a limit of 16384 and
    // 16000 bytes held, a chunk of 384 fits and one of 385 stops the transfer.
    if (received.body.size() + bytes > received.limit) {
        received.tooLong = true;
        return 0; // Tells curl to stop.
    }
    received.body.append(data, bytes);
    return bytes;
}

/// Cuts a request short when the game quits, so that quitting never waits for a slow server.
int Progress(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

HttpAnswer Fetch(const HttpRequest& request, std::atomic<bool>& stopping) {
    HttpAnswer answer;
    CURL* curl = curl_easy_init();
    if (!curl) {
        answer.error = "could not start a request";
        return answer;
    }
    Received received{.limit = request.maxBytes};
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.certificates.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.certificates.c_str());
    // Multiplied before the cast, so that fractions of a second count: 0.5 gives 500 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    // This refuses an answer whose declared size is too large; Receive catches one that declares
    // none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    // No signals: the game has other threads, and a timeout must not reach them.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    // curl calls the progress function only when this is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_easy_cleanup(curl);

    // Looked at first, because a stop by Receive also reaches curl's result, as a mere write
    // error.
    if (received.tooLong || result == CURLE_FILESIZE_EXCEEDED) {
        answer.error = fmt::format("the answer is longer than {} bytes", request.maxBytes);
    } else if (result != CURLE_OK) {
        // The buffer stays empty when curl has no detail to give; the general text for the code
        // stands in.
        answer.error = *error ? error : curl_easy_strerror(result);
    } else if (answer.status < 200 || answer.status >= 300) {
        answer.error = fmt::format("the server answered {}", answer.status);
    } else {
        answer.ok = true;
        answer.body = std::move(received.body);
    }
    return answer;
}

}

CurlHttp::CurlHttp() {
    // Global setup comes before the thread that uses curl, and the destructor undoes it only after
    // joining that thread.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    thread = std::thread(&CurlHttp::Work, this);
}

CurlHttp::~CurlHttp() {
    {
        const std::scoped_lock lock(mutex);
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping = true;
        waiting.clear();
    }
    changed.notify_all();
    thread.join();
    curl_global_cleanup();
}

void CurlHttp::Get(HttpRequest request, std::function<void(HttpAnswer)> done) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back({std::move(request), std::move(done), {}});
    }
    changed.notify_all();
}

void CurlHttp::OnInput() {
    std::deque<Pending> ready;
    {
        const std::scoped_lock lock(mutex);
        ready.swap(answered);
    }
    // Run without the lock, so that a callback may call Get, which takes the same mutex.
    for (Pending& pending : ready) pending.done(std::move(pending.answer));
}

void CurlHttp::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return stopping || !waiting.empty(); });
        if (stopping) return;
        Pending pending = std::move(waiting.front());
        waiting.pop_front();
        // Released for the whole transfer, so that Get and OnInput do not wait for the network.
        lock.unlock();
        pending.answer = Fetch(pending.request, stopping);
        lock.lock();
        answered.push_back(std::move(pending));
    }
}

}
