/*
 * Serves canned replies over TLS on a loopback port, so that a test can put a real HTTPS client
 * through its paces. The constructor makes a key and a self-signed certificate, writes the
 * certificate to the folder, and has the socket listening before it starts the accepting thread,
 * so a client may connect as soon as construction ends. That thread hands each connection to a
 * thread of its own, which reads one request, asks the reply function and closes. The reply
 * function can therefore run on several threads at once. The `stopping` flag is how the destructor
 * ends the accepting loop and cuts delayed replies short.
 */
#include "game/commerce/https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace testing_support {
namespace {

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("https server: ") + what);
}

/// A self-signed certificate for 127.0.0.1, valid for a day.
X509* MakeCertificate(EVP_PKEY* key) {
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // A start one minute back makes the certificate valid already when a client checks it at once.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);

    X509V3_CTX extensions;
    X509V3_set_ctx_nodb(&extensions);
    X509V3_set_ctx(&extensions, certificate, certificate, nullptr, nullptr, 0);
    // Clients match a numeric host against the IP entry of the alternative name, and CA:TRUE lets
    // the certificate serve as its own trusted root.
    for (const auto& [id, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &extensions, id, value);
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers the names, dates and extensions set above.
    X509_sign(certificate, key, EVP_sha256());
    return certificate;
}

}

HttpsServer::HttpsServer(const std::filesystem::path& folder, std::function<Reply(const std::string&)> reply)
    : reply(std::move(reply)), certificate(folder / "test-server.pem") {
    // A client that gives up mid-answer must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Require(key, "no key");
    X509* x509 = MakeCertificate(key);
    FILE* file = std::fopen(certificate.c_str(), "w");
    Require(file, "cannot write the certificate");
    PEM_write_X509(file, x509);
    std::fclose(file);

    SSL_CTX* ssl = SSL_CTX_new(TLS_server_method());
    Require(ssl && SSL_CTX_use_certificate(ssl, x509) == 1 && SSL_CTX_use_PrivateKey(ssl, key) == 1, "no context");
    context = ssl;
    // The context holds its own references to both, so these can go.
    X509_free(x509);
    EVP_PKEY_free(key);

    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    Require(bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(listener, 8) == 0,
            "cannot listen");
    // The port was left at zero, which lets bind pick a free one; this call tells which.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    thread = std::thread(&HttpsServer::Serve, this);
}

HttpsServer::~HttpsServer() {
    stopping = true;
    thread.join();
    // Serve alone adds to this list, so it is joined before the list is walked. The socket and the
    // context go after all the threads that use them.
    for (std::thread& answer : answering) answer.join();
    close(listener);
    SSL_CTX_free(static_cast<SSL_CTX*>(context));
}

std::string HttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

void HttpsServer::Serve() {
    while (!stopping) {
        pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
        // The 20 ms limit lets the loop notice `stopping` when no client comes; a bare accept
        // would block and hang the destructor.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        answering.emplace_back([this, connection] {
            Answer(connection);
            close(connection);
        });
    }
}

void HttpsServer::Answer(int connection) {
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context));
    SSL_set_fd(ssl, connection);
    // A client that refuses the certificate fails here, and the reply function is not called for
    // it.
    if (SSL_accept(ssl) == 1) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int read = SSL_read(ssl, buffer, sizeof buffer);
            if (read <= 0) break;
            request.append(buffer, read);
        }
        // For "GET /slow HTTP/1.1" the first space is at 3, so start is 4; the next is at 9, which
        // leaves the five characters "/slow".
        const size_t start = request.find(' ') + 1;
        const Reply answer = reply(request.substr(start, request.find(' ', start) - start));

        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(answer.delaySeconds);
        // Sleeps in short slices, so that a long delay does not hold up the destructor.
        while (!stopping && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string response = "HTTP/1.1 " + std::to_string(answer.status) +
                                     " Answer\r\nContent-Type: application/json\r\nConnection: close\r\n"
                                     "Content-Length: " +
                                     std::to_string(answer.body.size()) + "\r\n\r\n" + answer.body;
        SSL_write(ssl, response.data(), static_cast<int>(response.size()));
        SSL_shutdown(ssl);
    }
    // This leaves the descriptor open; the lambda in Serve closes it.
    SSL_free(ssl);
}

}
