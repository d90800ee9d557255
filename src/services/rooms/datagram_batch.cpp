#include "services/rooms/datagram_batch.h"

#include <enet/enet.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace services::inline rooms {

namespace {

thread_local DatagramBatch* current = nullptr;

/// Copies scattered parts into one buffer, as far as it reaches; the whole length of the parts.
size_t Gather(const iovec* parts, size_t count, uint8_t* into, size_t room) {
    size_t total = 0;
    for (size_t part = 0; part < count; ++part) {
        if (total + parts[part].iov_len <= room) std::memcpy(into + total, parts[part].iov_base, parts[part].iov_len);
        total += parts[part].iov_len;
    }
    return total;
}

/// Copies one buffer out into scattered parts; how much of it they held.
size_t Scatter(const uint8_t* from, size_t length, const iovec* parts, size_t count) {
    size_t done = 0;
    for (size_t part = 0; part < count && done < length; ++part) {
        size_t now = std::min(length - done, parts[part].iov_len);
        std::memcpy(parts[part].iov_base, from + done, now);
        done += now;
    }
    return done;
}

sockaddr_in ToSocketAddress(const ENetAddress& address) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(address.port);
    to.sin_addr.s_addr = address.host;
    return to;
}

}

DatagramBatch::DatagramBatch(int socket) : socket(socket) {}

DatagramBatch::Use::Use(DatagramBatch* batch) : batch(batch), outer(current) {
    if (batch) current = batch;
}

DatagramBatch::Use::~Use() {
    if (!batch) return;
    batch->SendQueued();
    current = outer;
}

DatagramBatch* DatagramBatch::For(int socket) {
    return current && current->socket == socket ? current : nullptr;
}

int DatagramBatch::Receive(sockaddr_in& from, const iovec* buffers, size_t count) {
    while (true) {
        if (taken == received) {
            taken = received = 0;
            for (size_t slot = 0; slot < kBatch; ++slot) {
                in.parts[slot] = {in.Slot(slot), kLongest};
                in.headers[slot] = {};
                in.headers[slot].msg_hdr.msg_name = &in.addresses[slot];
                in.headers[slot].msg_hdr.msg_namelen = sizeof(sockaddr_in);
                in.headers[slot].msg_hdr.msg_iov = &in.parts[slot];
                in.headers[slot].msg_hdr.msg_iovlen = 1;
            }
            int got = recvmmsg(socket, in.headers.data(), kBatch, MSG_DONTWAIT, nullptr);
            if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
            received = static_cast<size_t>(got);
            if (received == 0) return 0;
        }
        const mmsghdr& header = in.headers[taken];
        size_t slot = taken++;
        // Longer than any peer of ours may send: not a datagram of this protocol.
        if (header.msg_hdr.msg_flags & MSG_TRUNC) continue;
        from = in.addresses[slot];
        return static_cast<int>(Scatter(in.Slot(slot), header.msg_len, buffers, count));
    }
}

int DatagramBatch::Send(const sockaddr_in& to, const iovec* buffers, size_t count) {
    size_t length = Gather(buffers, count, out.Slot(queued), kLongest);
    if (length > kLongest) {
        // Too long for a slot; it goes by itself, after what was queued before it.
        SendQueued();
        msghdr header{};
        header.msg_name = const_cast<sockaddr_in*>(&to);
        header.msg_namelen = sizeof to;
        header.msg_iov = const_cast<iovec*>(buffers);
        header.msg_iovlen = count;
        ssize_t sent = sendmsg(socket, &header, MSG_NOSIGNAL);
        return sent < 0 ? (errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1) : static_cast<int>(sent);
    }
    out.addresses[queued] = to;
    out.parts[queued] = {out.Slot(queued), length};
    out.headers[queued] = {};
    out.headers[queued].msg_hdr.msg_name = &out.addresses[queued];
    out.headers[queued].msg_hdr.msg_namelen = sizeof(sockaddr_in);
    out.headers[queued].msg_hdr.msg_iov = &out.parts[queued];
    out.headers[queued].msg_hdr.msg_iovlen = 1;
    if (++queued == kBatch) SendQueued();
    return static_cast<int>(length);
}

void DatagramBatch::SendQueued() {
    size_t sent = 0;
    while (sent < queued) {
        int now = sendmmsg(socket, out.headers.data() + sent, queued - sent, MSG_NOSIGNAL);
        if (now < 0 && errno == EINTR) continue;
        // A socket whose buffer is full loses the rest, as it would have lost them one by one; ENet sends again what
        // had to arrive.
        if (now <= 0) break;
        sent += static_cast<size_t>(now);
    }
    queued = 0;
}

}

using services::rooms::DatagramBatch;

// ENet's own socket calls, in its place. Its library calls them through the dynamic linker, so these are the ones
// that it reaches, for every host in the process; a socket without a batch in use is served one datagram at a time.

extern "C" int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers,
                                size_t count) {
    static_assert(sizeof(ENetBuffer) == sizeof(iovec), "ENet's buffers are scattered parts");
    const auto* parts = reinterpret_cast<const iovec*>(buffers);
    sockaddr_in to = address ? services::ToSocketAddress(*address) : sockaddr_in{};
    if (DatagramBatch* batch = DatagramBatch::For(socket); batch && address) return batch->Send(to, parts, count);
    msghdr header{};
    if (address) {
        header.msg_name = &to;
        header.msg_namelen = sizeof to;
    }
    header.msg_iov = const_cast<iovec*>(parts);
    header.msg_iovlen = count;
    ssize_t sent = sendmsg(socket, &header, MSG_NOSIGNAL);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    return static_cast<int>(sent);
}

extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t count) {
    auto* parts = reinterpret_cast<iovec*>(buffers);
    sockaddr_in from{};
    int length = 0;
    if (DatagramBatch* batch = DatagramBatch::For(socket)) {
        length = batch->Receive(from, parts, count);
    } else {
        msghdr header{};
        header.msg_name = &from;
        header.msg_namelen = sizeof from;
        header.msg_iov = parts;
        header.msg_iovlen = count;
        ssize_t got = recvmsg(socket, &header, MSG_NOSIGNAL);
        if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
        // Cut short: no datagram of ours, and ENet would read it as a broken one.
        if (header.msg_flags & MSG_TRUNC) return 0;
        length = static_cast<int>(got);
    }
    if (length > 0 && address) {
        address->host = from.sin_addr.s_addr;
        address->port = ntohs(from.sin_port);
    }
    return length;
}

extern "C" int enet_socket_wait(ENetSocket socket, enet_uint32* condition, enet_uint32 timeout) {
    // What a batch has taken in is no longer in the socket, so the socket alone would keep it waiting.
    if (DatagramBatch* batch = DatagramBatch::For(socket);
        batch && batch->HasReceived() && (*condition & ENET_SOCKET_WAIT_RECEIVE)) {
        *condition = ENET_SOCKET_WAIT_RECEIVE;
        return 0;
    }
    pollfd watched{.fd = socket, .events = 0, .revents = 0};
    if (*condition & ENET_SOCKET_WAIT_SEND) watched.events |= POLLOUT;
    if (*condition & ENET_SOCKET_WAIT_RECEIVE) watched.events |= POLLIN;
    int ready = poll(&watched, 1, static_cast<int>(timeout));
    if (ready < 0) {
        if (errno == EINTR && (*condition & ENET_SOCKET_WAIT_INTERRUPT)) {
            *condition = ENET_SOCKET_WAIT_INTERRUPT;
            return 0;
        }
        return -1;
    }
    *condition = ENET_SOCKET_WAIT_NONE;
    if (watched.revents & POLLOUT) *condition |= ENET_SOCKET_WAIT_SEND;
    if (watched.revents & POLLIN) *condition |= ENET_SOCKET_WAIT_RECEIVE;
    return 0;
}
