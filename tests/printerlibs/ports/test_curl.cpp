// HTTP GET and POST against a one-shot server in a child process on 127.0.0.1.
#include "printerlibs/curlutils.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tests send real HTTP requests to a server that lives in a forked child and serves one
// connection. The constructor listens and forks, the child answers with a fixed body and copies
// the raw request into a pipe, and the test first checks what curlutils returned and then, through
// Request(), what it sent. Returned bodies are held in CText, which releases them with free().
struct FreeDeleter {
    void operator()(void *p) const { free(p); }
};
using CText = std::unique_ptr<char, FreeDeleter>;

// Serves one request with the given body and hands the request bytes back through a pipe.
class OneShotServer
{
public:
    explicit OneShotServer(const std::string &body)
    {
        // Listening starts before the fork, so a client can connect as soon as the constructor
        // returns.
        int listener = socket(AF_INET, SOCK_STREAM, 0);
        struct sockaddr_in addr;
        memset(&addr, 0, sizeof(addr));
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr));
        listen(listener, 1);
        socklen_t length = sizeof(addr);
        // The address was bound with port 0, which lets the kernel choose; this reads the choice
        // back.
        getsockname(listener, reinterpret_cast<struct sockaddr *>(&addr), &length);
        port = ntohs(addr.sin_port);
        int fds[2];
        if (pipe(fds) != 0)
            return;
        child = fork();
        if (child == 0) {
            close(fds[0]);
            Serve(listener, fds[1], body);
            // Leaves without running the test program's exit handlers a second time.
            _exit(0);
        }
        // While the parent held this end open, Request() would never see the end of the data.
        close(fds[1]);
        close(listener);
        requestPipe = fds[0];
    }

    ~OneShotServer()
    {
        if (requestPipe >= 0)
            close(requestPipe);
        if (child > 0) {
            // The child may still be waiting up to 10 seconds for a client, so it is killed, then
            // reaped.
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/x"; }

    // Reads until the child closes its end, so call it after the HTTP request; a second call
    // returns nothing.
    std::string Request()
    {
        std::string text;
        char buffer[4096];
        ssize_t r;
        while ((r = read(requestPipe, buffer, sizeof(buffer))) > 0)
            text.append(buffer, static_cast<size_t>(r));
        return text;
    }

private:
    static void Serve(int listener, int out, const std::string &body)
    {
        struct pollfd p = {listener, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0)
            return;
        int c = accept(listener, nullptr, nullptr);
        std::string request;
        char buffer[4096];
        // Read the head, then as much body as Content-Length says.
        size_t wanted = std::string::npos;
        while (wanted == std::string::npos || request.size() < wanted) {
            struct pollfd q = {c, POLLIN, 0};
            if (poll(&q, 1, 5000) <= 0)
                break;
            ssize_t r = read(c, buffer, sizeof(buffer));
            if (r <= 0)
                break;
            request.append(buffer, static_cast<size_t>(r));
            size_t head = request.find("\r\n\r\n");
            if (head != std::string::npos && wanted == std::string::npos) {
                size_t cl = request.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". A match beyond the head belongs to the
                // body and counts as no header. With the head ending at 100 and a length of 200,
                // wanted is 100 + 4 + 200 = 304.
                size_t bodyLength =
                    cl != std::string::npos && cl < head ? strtoul(request.c_str() + cl + 16, nullptr, 10) : 0;
                wanted = head + 4 + bodyLength;
            }
        }
        std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size())
                            + "\r\nConnection: close\r\n\r\n" + body;
        // The client is answered first: a large request could block the pipe until the test reads
        // it, which happens after the client returns.
        ssize_t ignored = write(c, reply.data(), reply.size());
        ignored = write(out, request.data(), request.size());
        (void)ignored;
        close(c);
        close(out);
    }

    unsigned short port = 0;
    pid_t child = -1;
    int requestPipe = -1;
};

class CurlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(curlutils_global_init()); }
    static void TearDownTestSuite() { curlutils_global_cleanup(); }
};

TEST_F(CurlTest, GetReturnsTheBody)
{
    OneShotServer server("hello printer");
    CText body(curlutils_get(server.Url().c_str()));
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body.get(), "hello printer");
    // rfind with position 0 tests for a prefix.
    EXPECT_EQ(server.Request().rfind("GET /x HTTP/1.1\r\n", 0), 0u);
}

TEST_F(CurlTest, PostSendsOneNamedPart)
{
    OneShotServer server("ok");
    const char contents[] = "a\0b";
    CText body(curlutils_post(server.Url().c_str(), "firmware", contents, 3));
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body.get(), "ok");
    std::string request = server.Request();
    EXPECT_EQ(request.rfind("POST /x HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(request.find("Content-Disposition: form-data; name=\"firmware\""), std::string::npos);
    // The 9 bytes are 4 of blank line, 3 of contents with the zero inside, and 2 of line end.
    EXPECT_NE(request.find(std::string("\r\n\r\na\0b\r\n", 9)), std::string::npos);
}

TEST_F(CurlTest, EmptyBodyOrFailedRequestGivesNull)
{
    {
        OneShotServer server("");
        // A successful reply without a body gives null, just like a failure.
        EXPECT_EQ(CText(curlutils_get(server.Url().c_str())), nullptr);
    }
    // Nothing listens on this port once the server above is gone.
    EXPECT_EQ(CText(curlutils_get("http://127.0.0.1:1/")), nullptr);
    EXPECT_EQ(CText(curlutils_get(nullptr)), nullptr);
    EXPECT_EQ(CText(curlutils_post(nullptr, "f", "x", 1)), nullptr);
}

} // namespace
