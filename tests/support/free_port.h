#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

/// A port that nothing on this machine listens on just now, as the system hands them out, so that tests running at
/// once in other processes, or in another checkout, never share one.
inline uint16_t FreePort() {
    int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    bool bound = bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                 getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(socket);
    if (!bound) ADD_FAILURE() << "no free port";
    return ntohs(address.sin_port);
}
