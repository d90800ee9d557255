#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace services::inline rooms {

/// A host's socket that takes in and sends its datagrams a few dozen to a system call, rather than one each. On one
/// core a server spends most of a burst in the kernel, and a call for each datagram costs a third more than a share of
/// one for many.
///
/// ENet reaches its socket through `enet_socket_receive`, `enet_socket_send` and `enet_socket_wait`, which
/// datagram_batch.cpp defines in ENet's place: while a batch is in use on a thread, ENet's calls on its socket go
/// through it, and on any other socket they do what ENet's own would.
class DatagramBatch {
public:
    explicit DatagramBatch(int socket);
    DatagramBatch(const DatagramBatch&) = delete;
    DatagramBatch& operator=(const DatagramBatch&) = delete;

    /// For as long as it lives, this thread's ENet calls go through the batch; what they sent goes out as it ends, so
    /// that nothing waits in the batch between calls. A null batch changes nothing.
    class Use {
    public:
        explicit Use(DatagramBatch* batch);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        DatagramBatch* batch;
        DatagramBatch* outer;
    };

    /// The batch in use on this thread for `socket`, if any.
    static DatagramBatch* For(int socket);

    /// The next datagram that has come, into `buffers`: its length, 0 if none has, or -1 on an error.
    int Receive(sockaddr_in& from, const iovec* buffers, size_t count);
    /// Whether datagrams that have come wait here, where polling the socket cannot see them.
    bool HasReceived() const { return taken < received; }
    /// Queues a datagram, sending the queue once it is full; tells how long the datagram is, or -1 on an error.
    int Send(const sockaddr_in& to, const iovec* buffers, size_t count);
    /// Hands what is queued to the kernel.
    void SendQueued();

private:
    /// Datagrams to a system call: enough that the call costs little beside them.
    static constexpr size_t kBatch = 64;
    /// No ENet datagram is longer.
    static constexpr size_t kLongest = 4096;

    /// Datagrams in the order that they came or go, each in a slot of `kLongest` bytes.
    struct Slots {
        std::vector<uint8_t> bytes = std::vector<uint8_t>(kBatch * kLongest);
        std::array<sockaddr_in, kBatch> addresses{};
        std::array<iovec, kBatch> parts{};
        std::array<mmsghdr, kBatch> headers{};
        uint8_t* Slot(size_t index) { return bytes.data() + index * kLongest; }
    };

    int socket;
    Slots in, out;
    size_t taken = 0, received = 0;
    size_t queued = 0;
};

}
