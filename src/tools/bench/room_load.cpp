#include "tools/bench/room_load.h"

#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

#include "services/rooms/room_client.h"

namespace tools::inline bench {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto streamInterval = 100ms;
/// A networked cat's stream is about this long.
constexpr size_t streamBytes = 80;
constexpr float relayBudgetMs = 25;

/// One player of the load: a client, its room, and the object that it streams.
struct Bot {
    services::RoomClient client;
    std::string room;
    bool creates = false;
    bool joinAgain = false;
    std::optional<uint32_t> view;
    Clock::time_point nextStream;
};

/// What the clients of one thread heard in a round, and how late they sent; merged at its end.
struct Heard {
    uint64_t sent = 0, received = 0;
    std::vector<float> latenciesMs;
    std::vector<float> lateMs;
};

struct Round {
    std::string name;
    uint64_t sent = 0, expected = 0, received = 0;
    std::vector<float> latenciesMs;
    /// How long after its time each stream went: the clients' own delay, which is not the server's.
    std::vector<float> lateMs;
    double serverCores = 0;
};

/// The user and system time that a process has spent, in seconds.
double ProcessSeconds(pid_t pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the program's name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field) fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / sysconf(_SC_CLK_TCK);
}

float Percentile(std::vector<float>& values, float share) {
    if (values.empty()) return 0;
    auto at = values.begin() + static_cast<ptrdiff_t>(share * (values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

class Load {
public:
    explicit Load(const RoomLoadOptions& options) : options(options), bots(options.clients) {
        for (int i = 0; i < options.clients; ++i) {
            bots[i].room = fmt::format("bench {}", i / options.roomSize);
            bots[i].creates = i % options.roomSize == 0;
        }
    }

    /// Connects every bot, seats it in its room and gives it its object; false if that takes too long.
    bool Seat(uint16_t port) {
        for (int i = 0; i < options.clients; ++i) Prepare(bots[i], port);
        Start();
        auto deadline = Clock::now() + 60s;
        while (Clock::now() < deadline) {
            if (seated == options.clients) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// Streams for a while, spread out or all at once, and gathers what arrived.
    Round Measure(std::string name, bool atOnce, pid_t server) {
        for (auto& worker : workers) {
            std::lock_guard lock(worker->mutex);
            worker->heard = {};
        }
        ++round;
        auto start = Clock::now() + 200ms;
        for (int i = 0; i < options.clients; ++i) {
            auto offset = atOnce ? 0ns : streamInterval * i / options.clients;
            bots[i].nextStream = start + offset;
        }
        double cpuBefore = ProcessSeconds(server);
        streaming = true;
        std::this_thread::sleep_for(std::chrono::duration<float>(options.seconds) + 200ms);
        streaming = false;
        double cpu = ProcessSeconds(server) - cpuBefore;
        // What is still on its way has a second to come.
        std::this_thread::sleep_for(1s);

        Round result{.name = std::move(name), .serverCores = cpu / options.seconds};
        for (auto& worker : workers) {
            std::lock_guard lock(worker->mutex);
            const Heard& heard = worker->heard;
            result.sent += heard.sent;
            result.received += heard.received;
            result.latenciesMs.insert(result.latenciesMs.end(), heard.latenciesMs.begin(), heard.latenciesMs.end());
            result.lateMs.insert(result.lateMs.end(), heard.lateMs.begin(), heard.lateMs.end());
        }
        result.expected = result.sent * (options.roomSize - 1);
        return result;
    }

    void Stop() {
        stopping = true;
        for (std::thread& thread : threads) thread.join();
    }

private:
    /// A thread that serves every `threads`-th bot, and what they heard.
    struct Worker {
        std::mutex mutex;
        Heard heard;
    };

    void Prepare(Bot& bot, uint16_t port) {
        bot.client.SetApplication("mirrow-bench");
        bot.client.DeclareTemplate("bench");
        bot.client.SetJoinLobbyOnConnect(false);
        bot.client.events.connected = [&bot] {
            if (bot.creates) {
                bot.client.CreateRoom({.name = bot.room, .maxPlayers = 8});
            } else {
                bot.client.JoinRoom(bot.room);
            }
        };
        // Joiners may come before their room's creator.
        bot.client.events.joinFailed = [&bot](services::message::Failure) { bot.joinAgain = true; };
        bot.client.events.joined = [&bot] { bot.client.Create("bench", {0, 0, 0}, {0, 0, 0, 1}); };
        bot.client.events.created = [this, &bot](const services::message::Object& object) {
            if (object.owner == bot.client.Me() && !bot.view) {
                bot.view = object.view;
                ++seated;
            }
        };
        bot.client.Connect({"127.0.0.1", port}, "load");
    }

    void Start() {
        for (int t = 0; t < options.threads; ++t) workers.push_back(std::make_unique<Worker>());
        for (int t = 0; t < options.threads; ++t) threads.emplace_back([this, t] { Serve(*workers[t], t); });
    }

    void Serve(Worker& worker, int first) {
        for (int i = first; i < options.clients; i += options.threads) {
            bots[i].client.events.streamed = [&](services::PlayerRef, uint32_t, std::span<const uint8_t> data) {
                int64_t sentNs = 0;
                if (data.size() <= sizeof sentNs) return;
                std::memcpy(&sentNs, data.data(), sizeof sentNs);
                // What is left of an earlier round does not count in this one.
                if (data[sizeof sentNs] != static_cast<uint8_t>(round)) return;
                int64_t nowNs = std::chrono::nanoseconds(Clock::now().time_since_epoch()).count();
                worker.heard.latenciesMs.push_back((nowNs - sentNs) / 1e6f);
                ++worker.heard.received;
            };
        }
        while (!stopping) {
            {
                std::lock_guard lock(worker.mutex);
                for (int i = first; i < options.clients; i += options.threads) Step(bots[i], worker.heard);
            }
            std::this_thread::sleep_for(200us);
        }
    }

    void Step(Bot& bot, Heard& heard) {
        // The stream goes before the service, which sends it, as a game's observed state goes out in the service that
        // writes it; sent after, it would wait a whole pass over this thread's bots before leaving.
        Stream(bot, heard);
        bot.client.Service();
        if (bot.joinAgain) {
            bot.joinAgain = false;
            bot.client.JoinRoom(bot.room);
        }
    }

    void Stream(Bot& bot, Heard& heard) {
        auto now = Clock::now();
        if (!streaming || !bot.view || now < bot.nextStream) return;
        heard.lateMs.push_back(std::chrono::duration<float, std::milli>(now - bot.nextStream).count());
        bot.nextStream += streamInterval;
        std::vector<uint8_t> data(streamBytes);
        int64_t stamp = std::chrono::nanoseconds(now.time_since_epoch()).count();
        std::memcpy(data.data(), &stamp, sizeof stamp);
        data[sizeof stamp] = static_cast<uint8_t>(round);
        bot.client.Stream(*bot.view, std::move(data));
        ++heard.sent;
    }

    const RoomLoadOptions& options;
    std::vector<Bot> bots;
    std::vector<std::thread> threads;
    std::atomic<int> seated = 0;
    std::atomic<int> round = 0;
    std::atomic<bool> streaming = false, stopping = false;
    std::vector<std::unique_ptr<Worker>> workers;
};

/// Puts the server on a core of its own, the last that this process may use, and this thread, whose clients' threads
/// are yet to start, on the others, so that the clients do not take turns at the server's core. Says where they went;
/// nothing on a single core.
std::string Pin(pid_t server) {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) return {};
    int last = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) last = cpu;
    }
    cpu_set_t own, others = allowed;
    CPU_ZERO(&own);
    CPU_SET(last, &own);
    CPU_CLR(last, &others);
    if (sched_setaffinity(server, sizeof own, &own) != 0 || sched_setaffinity(0, sizeof others, &others) != 0)
        return {};
    return fmt::format("the server on core {} and its clients on the {} others", last, CPU_COUNT(&others));
}

/// Each bot is a socket of its own.
void AllowManySockets(int clients) {
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, clients + 256));
    setrlimit(RLIMIT_NOFILE, &limit);
}

}

bool RunRoomLoad(const RoomLoadOptions& options, std::ostream& out) {
    AllowManySockets(options.clients);
    auto port = static_cast<uint16_t>(30000 + getpid() % 20000);
    std::string portText = std::to_string(port);
    std::string program = options.server.string();
    std::vector<char*> arguments = {program.data(),
                                    const_cast<char*>("--address"),
                                    const_cast<char*>("127.0.0.1"),
                                    const_cast<char*>("--port"),
                                    portText.data(),
                                    nullptr};
    pid_t server = 0;
    if (posix_spawn(&server, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        out << "Cannot start " << program << "\n";
        return false;
    }
    std::string pinned = Pin(server);
    std::this_thread::sleep_for(300ms);

    bool passed = false;
    auto load = std::make_unique<Load>(options);
    auto seatStart = Clock::now();
    if (!load->Seat(port)) {
        out << "Not every client was seated within a minute\n";
    } else {
        out << fmt::format("{} clients in rooms of {} seated in {:.1f} s{}\n", options.clients, options.roomSize,
                           std::chrono::duration<float>(Clock::now() - seatStart).count(),
                           pinned.empty() ? "" : ", " + pinned);
        passed = true;
        for (bool atOnce : {false, true}) {
            Round round = load->Measure(atOnce ? "all at once" : "spread", atOnce, server);
            float lost = 1 - static_cast<float>(round.received) / std::max<uint64_t>(round.expected, 1);
            float p50 = Percentile(round.latenciesMs, 0.5f), p99 = Percentile(round.latenciesMs, 0.99f);
            float worst = round.latenciesMs.empty() ? 0 : *std::ranges::max_element(round.latenciesMs);
            bool fine = round.received >= round.expected && p99 <= relayBudgetMs;
            out << fmt::format(
                "{:12} {} streams, {} of {} relayed ({:.3f} % lost); {:.1f} ms median, {:.1f} ms at 99 %, {:.1f} ms "
                "at worst; the server used {:.0f} % of a core; 99 % of the streams went within {:.1f} ms of their "
                "time  {}\n",
                round.name, round.sent, round.received, round.expected, 100 * std::max(lost, 0.0f), p50, p99, worst,
                100 * round.serverCores, Percentile(round.lateMs, 0.99f), fine ? "ok" : "OVER");
            passed &= fine;
        }
    }
    load->Stop();
    load.reset();
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return passed;
}

}
